import "@/shared/testing/inApp";
import { act, render, screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { beforeEach, expect, test, vi } from "vitest";
import { type FakeBridge, fakeBridge, fakeService, fakeStream } from "@/shared/testing";
import { panelOpen } from "../browser";
import { Agent } from "../run/Agent";
import { useAgent } from "../useAgent";
import { addressFor } from "./address";

const tab = { id: "t", url: "http://www.a.test/", title: "", readOnly: false };
const list = { tabs: [tab], active: "t", windowed: false };

let agent: Agent;
let bridge: FakeBridge;

beforeEach(() => {
  agent = new Agent();
  bridge = fakeBridge({ agent_browser_tab: list, agent_browser_go: list });
  Element.prototype.scrollIntoView = () => {};
});

const View = () => useAgent(agent, () => {});

async function show(open: boolean) {
  panelOpen.set(open);
  await act(async () => render(<View />));
}

test.each([
  ["ftp://a", true],
  ["пример.рф/путь", true],
  ["a.test:8080", true],
  ["чайник", false],
  ["3.14", false],
  ["a.test/два слова", false],
])("«%s» is an address: %s", (text, isAddress) => {
  expect(addressFor(text) === text).toBe(isAddress);
});

test("the address keeps what is being typed, and an unchanged one keeps its scheme", async () => {
  await show(true);
  const field = screen.getByRole<HTMLInputElement>("textbox");
  await userEvent.type(field, "{Enter}");
  await userEvent.click(screen.getByRole("button", { name: "Новая вкладка" }));
  await userEvent.keyboard("b.te");
  act(() => bridge.emit("agent-browser", { kind: "tabs", ...list, tabs: [{ ...tab, url: "https://c.test" }] }));
  await userEvent.keyboard("st{Enter}");
  expect(bridge.calls("agent_browser_go")).toEqual([
    { url: tab.url, newTab: false },
    { url: "b.test", newTab: true },
  ]);
  expect(field.value).toBe("a.test");
});

test("the tab is hidden while an overlay lies over it, and each change is reported once", async () => {
  const overlay = Object.assign(document.createElement("div"), { className: "picker" });
  let overlayX = 0;
  const measured = vi.spyOn(Element.prototype, "getBoundingClientRect").mockImplementation(function (this: Element) {
    return new DOMRect(this === overlay ? overlayX : 500.4, 100, 400, 300);
  });
  const reports = () => bridge.calls("agent_browser_panel").map(({ x, visible }) => [x, visible]);
  document.body.append(overlay);
  await show(true);
  measured.mockClear();
  await waitFor(() => expect(measured).toHaveBeenCalled());
  overlayX = 200;
  await waitFor(() => expect(reports()).toHaveLength(2));
  overlay.remove();
  await waitFor(() => expect(reports()).toHaveLength(3));
  act(() => panelOpen.set(false));
  expect(reports().join(" ")).toBe("500,true 0,false 500,true 0,false");
});

test("only the window with a run opens its panel for the agent", async () => {
  await show(false);
  act(() => bridge.emit("agent-browser", { kind: "open" }));
  expect(panelOpen.get()).toBe(false);

  const stream = fakeStream();
  fakeService({ "POST /api/agent": stream.response });
  const task = { model: "m", content: "", chatId: null, attachments: [] };
  act(() => void agent.start(task, { onEvent() {}, onLog() {} }));
  act(() => panelOpen.set(false));
  act(() => bridge.emit("agent-browser", { kind: "load" }));
  expect(panelOpen.get()).toBe(false);
  act(() => bridge.emit("agent-browser", { kind: "open" }));
  expect(screen.getByRole("button", { name: "Сначала остановите агента" })).toHaveProperty("disabled", true);
  stream.end();
  await screen.findByText("Задача выполнена");
});

test("full-window mode is kept, and Escape outside a field or closing the browser leaves it", async () => {
  localStorage.setItem("qorn_browser_full", "1");
  await show(true);
  const panel = screen.getByRole("complementary", { name: "Браузер" });
  expect([panel.classList.contains("ab-full"), screen.queryByTitle(/^Потяните/)]).toEqual([true, null]);
  await userEvent.click(screen.getByRole("textbox"));
  await userEvent.keyboard("{Escape}");
  expect(panel.classList.contains("ab-full")).toBe(true);
  await userEvent.keyboard("{Escape}");
  expect([panel.classList.contains("ab-full"), localStorage.getItem("qorn_browser_full")]).toEqual([false, "0"]);

  await userEvent.click(screen.getByRole("button", { name: "Развернуть браузер на всё окно" }));
  await userEvent.click(screen.getByRole("button", { name: "Закрыть браузер и все вкладки" }));
  expect([panelOpen.get(), localStorage.getItem("qorn_browser_full")]).toEqual([false, "0"]);
  expect(bridge.calls("agent_browser_close")).toHaveLength(1);
});

test("tabs in a window of their own leave the panel a button to show it", async () => {
  const nameless = { ...tab, title: "", url: "не адрес" };
  bridge.on("agent_browser_tab", { ...list, tabs: [nameless], windowed: true });
  await show(true);
  await screen.findByRole("tab", { name: "Новая вкладка" });
  expect(screen.queryByRole("button", { name: "Новая вкладка" })).toBeNull();
  await userEvent.click(screen.getByRole("button", { name: "Показать окно" }));
  expect(bridge.calls("agent_browser_show")).toHaveLength(1);
});

test("the window whose agent runs takes the tab back from the panel of another window", async () => {
  vi.spyOn(Element.prototype, "getBoundingClientRect").mockReturnValue(new DOMRect(500, 100, 400, 300));
  const reports = () => bridge.calls("agent_browser_panel").length;
  await show(true);
  expect(reports()).toBe(1);
  const stream = fakeStream();
  fakeService({ "POST /api/agent": stream.response });
  const task = { model: "m", content: "", chatId: null, attachments: [] };
  act(() => void agent.start(task, { onEvent() {}, onLog() {} }));
  await waitFor(() => expect(reports()).toBe(2));
  act(() => bridge.emit("agent-browser", { kind: "open" }));
  expect(reports()).toBe(3);
  act(() => panelOpen.set(false));
  expect(bridge.calls("agent_browser_panel").at(-1)).toMatchObject({ visible: false });
  stream.end();
  await waitFor(() => expect(agent.state.run).toBe("done"));
});

test("the tab strip is one stop of Tab, and the arrows go from tab to tab past the close buttons", async () => {
  const second = { ...tab, id: "u", url: "http://b.test/", title: "Б" };
  bridge.on("agent_browser_tab", { ...list, tabs: [tab, second] });
  await show(true);
  const [first, next] = await screen.findAllByRole("tab");
  screen.getByRole("button", { name: "Новая вкладка" }).focus();
  await userEvent.tab({ shift: true });
  expect(document.activeElement?.getAttribute("aria-label")).toBe("Закрыть вкладку");
  await userEvent.tab({ shift: true });
  expect(document.activeElement).toBe(first);
  await userEvent.keyboard("{ArrowRight}");
  expect(document.activeElement).toBe(next);
  await userEvent.keyboard("{Enter}");
  expect(bridge.calls("agent_browser_tab")).toContainEqual({ op: "select", id: "u" });
  await userEvent.keyboard("{ArrowRight}");
  expect(document.activeElement).toBe(first);
});
