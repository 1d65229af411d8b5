import { act, fireEvent, render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { beforeEach, describe, expect, test, vi } from "vitest";
import { modelsOfKind } from "@/shared/catalog";
import type { Quota } from "@/shared/service";
import { setStore } from "@/shared/store";
import { aChat, aMessage, fakeService, fakeStream } from "@/shared/testing";
import { AspectPicker, aspectLabel } from "../controls/aspects";
import { ElapsedTimer } from "../feed/ElapsedTimer";
import { modelOfKind } from "../session/models";
import type { StudioState } from "../session/useStudio";
import { useStudio } from "../session/useStudio";
import { modelCapabilities } from "./capabilities";
import { ModelStrip } from "./ModelStrip";
import { StudioGoButton } from "./StudioGoButton";
import { StudioTopBar } from "./StudioTopBar";

const media = (quota: Partial<Quota>): Quota => ({ bucket: "media", left: 0, limit: 100, ...quota });

function Frame({ onGo = () => {} }: { onGo?: () => void }) {
  const st = useStudio("image", {});
  return (
    <>
      <StudioTopBar st={st} />
      <StudioGoButton st={st} price={12.25} disabled={false} onGo={onGo} />
      <button type="button" onClick={() => void st.generate("кот", [], {})}>
        start
      </button>
      <output>{st.chatId}</output>
    </>
  );
}

beforeEach(() => {
  localStorage.clear();
  fakeService({ "GET /api/chats/*": { messages: [aMessage()] } });
});

describe("the balance", () => {
  test.each([
    [{ left: 2599.99 }, "2\u00a0599 кр.", "Осталось 2\u00a0599 кр. · не получилось - вернём · Ctrl+Enter"],
    [{ left: 5, unlimited: true }, "Безлимит", " · не получилось - вернём · Ctrl+Enter"],
  ])("of %j", (quota, chip, line) => {
    setStore({ chats: [], me: { quota: { media: media(quota) } } });
    render(<Frame />);
    expect(screen.getByTitle("Кредиты на картинки, видео, музыку и озвучку").textContent).toBe(chip);
    expect(document.querySelector(".st-cost")?.textContent).toBe(line);
    expect(screen.getByRole("button", { name: /^Создать/ }).textContent).toBe("Создать 12,3 кр.");
  });

  test("is not shown to an account without media credits", () => {
    setStore({ chats: [], me: { quota: {} } });
    render(<Frame />);
    expect(screen.queryByTitle("Кредиты на картинки, видео, музыку и озвучку")).toBeNull();
    expect(document.querySelector(".st-cost")?.textContent).toBe(" · не получилось - вернём · Ctrl+Enter");
  });
});

describe("the history", () => {
  test("lists the kind's first sixty sessions and opens the one chosen", () => {
    const chats = Array.from({ length: 61 }, (_, n) =>
      aChat({ id: `c${n}`, title: `Сессия ${n}`, model_id: "flux-2" }),
    );
    setStore({ chats: [aChat({ id: "text" }), ...chats] });
    render(<Frame />);
    fireEvent.click(screen.getByRole("button", { name: "История" }));
    const rows = screen.getAllByRole("option");
    expect([rows.length, rows[0]?.getAttribute("aria-selected")]).toEqual([60, "true"]);
    expect(screen.getByRole("button", { name: "История" }).textContent).toBe("История61");
    fireEvent.click(screen.getByRole("option", { name: /Сессия 7/ }));
    expect([screen.queryByRole("listbox"), screen.getByRole("status").textContent]).toEqual([null, "c7"]);
  });

  test("takes the focus, keeps Tab among its sessions and gives the focus back", async () => {
    setStore({ chats: ["Первая", "Вторая"].map((title, n) => aChat({ id: `c${n}`, title, model_id: "flux-2" })) });
    render(<Frame />);
    const opener = screen.getByRole("button", { name: "История" });
    opener.focus();
    await userEvent.keyboard("{Enter}");
    expect(document.activeElement).toBe(screen.getByRole("listbox"));
    await userEvent.keyboard("{Tab}{Tab}{Tab}");
    expect(document.activeElement?.textContent).toContain("Первая");
    await userEvent.tab({ shift: true });
    expect(document.activeElement?.textContent).toContain("Вторая");
    await userEvent.keyboard("{Escape}");
    expect(screen.queryByRole("listbox")).toBeNull();
    expect(document.activeElement).toBe(opener);
  });

  test("tells where the sessions will be while there are none, only once the list has come", () => {
    setStore({ chats: [], chatList: { given: false, error: new Error("offline") } });
    render(<Frame />);
    fireEvent.click(screen.getByRole("button", { name: "История" }));
    expect(screen.getByRole("listbox").textContent).toMatch(/^Нет связи.*Повторить$/);
    act(() => setStore({ chatList: { given: true, error: null } }));
    expect(screen.getByRole("listbox").textContent).toBe("Здесь появятся ваши сессии: картинки.");
    fireEvent.mouseDown(document.querySelector(".st-mlist-bg") as Element);
    expect(screen.queryByRole("listbox")).toBeNull();
  });
});

test("the go button stops a running generation instead", async () => {
  fakeService({ "POST /api/chat": fakeStream().response });
  setStore({ chats: [] });
  const onGo = vi.fn();
  render(<Frame onGo={onGo} />);
  await act(async () => fireEvent.click(screen.getByRole("button", { name: "start" })));
  fireEvent.click(screen.getByRole("button", { name: "Остановить" }));
  await screen.findByRole("button", { name: /^Создать/ });
  expect(onGo).not.toHaveBeenCalled();
});

test("formats are drawn in proportion and named for CSS", () => {
  render(<AspectPicker aspects={["16:9", "1:3", "0:1", "auto"]} value="16:9" onChange={() => {}} />);
  const glyphs = Array.from(document.querySelectorAll<HTMLElement>(".st-ar"), ({ style }) => [
    style.width,
    style.height,
  ]);
  expect(glyphs).toEqual([
    ["13px", "7.3125px"],
    ["5px", "13px"],
  ]);
  expect(["4:5", "", "16x9"].map(aspectLabel)).toEqual(["4 / 5", "1 / 1", "1 / 1"]);
});

test("a timer that starts in the future shows no time gone", () => {
  render(<ElapsedTimer from={Date.now() + 60_000} label="Рисую…" />);
  expect(document.querySelector(".st-timer")?.textContent).toBe("Рисую…0:00");
});

test("a voice model names its voices and its longest text", () => {
  const voices = Array.from({ length: 12 }, (_, n) => ({ id: `v${n}`, name: "", note: "" }));
  const voice = { ...modelOfKind("voice", ""), media: { voices, maxChars: 5000 } };
  expect(modelCapabilities(voice)).toEqual(["12 голосов", "До 5\u00a0000 символов"]);
  const fewer = { ...voice, media: { voices: voices.slice(0, 2), maxChars: 1001 } };
  expect(modelCapabilities(fewer)).toEqual(["2 голоса", "До 1\u00a0001 символа"]);
});

test("a model whose button lies under the strip's arrow is brought out, its left edge 40 px in", () => {
  const list = modelsOfKind("image").slice(0, 4);
  const st = (modelId = list[0]?.id) => ({ modelId, setModelId: () => {} }) as unknown as StudioState;
  const { rerender } = render(<ModelStrip st={st()} list={list} />);
  // Four buttons 100 px apart in a row 300 px wide with more to its right: the third ends under the arrow's fade.
  const row = screen.getByRole("radiogroup");
  Object.defineProperties(row, { clientWidth: { value: 300 }, scrollWidth: { value: 400 }, offsetLeft: { value: 0 } });
  screen.getAllByRole("radio").forEach((button, index) => {
    Object.defineProperties(button, { offsetLeft: { value: index * 100 }, offsetWidth: { value: 90 } });
  });
  row.scrollLeft = 0;
  rerender(<ModelStrip st={st(list[1]?.id)} list={list} />);
  expect(row.scrollLeft).toBe(0);
  rerender(<ModelStrip st={st(list[2]?.id)} list={list} />);
  expect(row.scrollLeft).toBe(160);
});
