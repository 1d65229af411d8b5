import { picture } from "../../standin/samples/index.ts";
import { inTurns, type Measure } from "../figure.ts";
import { settle } from "../usage.ts";

const SIDE = 4096;

/** Runs in the page: one stroke of a segment a frame, in the editor or on a bare canvas of the photo's size. */
async function strokeMs(side: number, isBare: boolean): Promise<number> {
  const segments = 30;
  const editor = document.querySelector<HTMLCanvasElement>(".mask-photo canvas");
  const canvas = isBare ? Object.assign(document.createElement("canvas"), { width: side, height: side }) : editor;
  const context = canvas?.getContext("2d");
  if (!editor || !context) throw new Error("There is no canvas");
  const box = editor.getBoundingClientRect();
  // A made-up pointer cannot be captured.
  editor.setPointerCapture = () => {};
  const along = (step: number) => 0.1 + (0.8 * step) / segments;

  function point(type: string, step: number) {
    const [clientX, clientY] = [box.left + box.width * along(step), box.top + box.height * along(step)];
    editor?.dispatchEvent(new PointerEvent(type, { bubbles: true, clientX, clientY }));
  }

  if (isBare) Object.assign(context, { lineWidth: side * 0.048, lineCap: "round" }).fillRect(0, 0, 1, 1);
  context.getImageData(0, 0, 1, 1);
  const startedAt = performance.now();
  for (let step = 0; step <= segments; step++) {
    if (isBare) {
      context.beginPath();
      context.moveTo(side * along(step - 1), side * along(step - 1));
      context.lineTo(side * along(step), side * along(step));
      context.stroke();
    } else point(step === 0 ? "pointerdown" : "pointermove", step);
    await new Promise(requestAnimationFrame);
  }
  if (!isBare) point("pointerup", segments);
  // Reading a pixel makes the engine finish what it has put off; the middle of the stroke must have been painted.
  const { width, height } = context.canvas;
  const [, , , alpha] = context.getImageData(width / 2, height / 2, 1, 1).data;
  const elapsed = performance.now() - startedAt;
  if (!alpha) throw new Error("The stroke painted nothing");
  return elapsed;
}

export const measure: Measure = async ({ app, desktop }) => {
  const photo = desktop.writeFile("photo.png", picture({ width: SIDE, height: SIDE }));
  const page = await app.launch();
  await page.byButton("Студия").click();
  await page.byButton("Заменить фрагмент").click();
  await page.bySelector(".st-drop").dropFiles(photo);
  await page.byButton("Выделить область").click();
  await page.bySelector(".mask-photo canvas").waitFor();
  await settle(app.process);

  const times = await inTurns(7, {
    value: () => page.evaluate(strokeMs, SIDE, false),
    floor: () => page.evaluate(strokeMs, SIDE, true),
  });
  return [{ name: "A mask stroke on a 4096 × 4096 photo", unit: "ms", ...times, goal: { ratio: 2 } }];
};
