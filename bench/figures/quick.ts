import type { Desktop } from "../../tests/journeys/harness/desktop.ts";
import type { Page } from "../../tests/journeys/harness/page.ts";
import { until } from "../../tests/journeys/harness/until.ts";
import { waitForWindow } from "../../tests/journeys/harness/windows.ts";
import { inTurns, type Measure } from "../figure.ts";
import { Floor } from "../floor.ts";
import { settle } from "../usage.ts";

/** Answers the time just before the keys went down. */
async function press({ session }: Desktop, keys: string): Promise<number> {
  return Number(await session.run("sh", "-c", `date +%s%3N; exec xdotool key --delay 0 ${keys}`));
}

async function quickWindowMs(desktop: Desktop, page: Page): Promise<number> {
  await page.evaluate(() => {
    const { dataset } = document.body;
    delete dataset.readyAt;
    const note = () => {
      if (document.activeElement instanceof HTMLTextAreaElement) dataset.readyAt = String(Date.now());
    };
    addEventListener("focus", () => requestAnimationFrame(note), { once: true });
  });
  const pressedAt = await press(desktop, "alt+space");
  // Asked of the desktop first, so that the driver takes nothing from the page while it appears.
  const window = await desktop.window("Тевло - быстрый вопрос");
  const readyAt = await until("the field to take typing", () => page.evaluate(() => document.body.dataset.readyAt));
  await desktop.keyboard.press("Escape");
  await window.waitForGone();
  return Number(readyAt) - pressedAt;
}

export const measure: Measure = async ({ app, desktop }) => {
  await app.launch();
  const page = await app.page("quick");
  const { program } = await Floor.start(desktop, 2);
  const floorWindow = await waitForWindow(
    desktop.session,
    "the floor's window",
    async (window) => (await window.belongsTo(program)) && window.isProper(),
  );
  await settle(app.process);

  async function hiddenWindowMs(): Promise<number> {
    await floorWindow.focus();
    const printed = program.lines.length;
    const pressedAt = await press(desktop, "alt+q");
    const readyAt = await until("the floor to take typing", () => program.lines[printed]);
    await desktop.keyboard.press("Escape");
    await until("the floor's second window to go", () => floorWindow.isFocused());
    return Number(readyAt) - pressedAt;
  }

  const times = await inTurns(9, { value: () => quickWindowMs(desktop, page), floor: hiddenWindowMs });
  return [{ name: "Shortcut to a quick window that takes typing", unit: "ms", ...times, goal: { ratio: 2 } }];
};
