import { act, render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { expect, test, vi } from "vitest";
import { MODEL_BY_ID, mergeCatalogModels } from "@/shared/catalog";
import { ModelPicker } from ".";

const names = () => [...document.querySelectorAll(".picker-row b")].map((name) => name.textContent);
const press = (text: string) => userEvent.click(screen.getByText(text));

test("tabs and search choose what is listed", async () => {
  const onPick = vi.fn();
  render(<ModelPicker value="auto" onPick={onPick} onClose={vi.fn()} />);
  expect(names()).toHaveLength(8);
  await press("Авто");
  expect(onPick).toHaveBeenCalledWith("auto");

  await press("Код");
  expect(names().slice(0, 2)).toEqual(["Claude Sonnet 5.5", "GPT-6.1"]);
  await press("Все модели");
  expect(names().slice(6, 8)).toEqual(["Sonar Pro", "GPT-6.1 Thinking"]);

  await userEvent.type(screen.getByRole("textbox"), " cohere");
  expect(names()).toEqual(["Command A+", "Command A", "Command R7B"]);
  expect(screen.queryByRole("tablist")).toBeNull();
});

test("a model that arrives while the picker is open is found", async () => {
  render(<ModelPicker onClose={vi.fn()} />);
  await userEvent.keyboard("новинка");
  screen.getByText("Ничего не нашлось");
  act(() => void mergeCatalogModels([{ ...MODEL_BY_ID.sonar, id: "new", name: "Новинка", popular: false }]));
  expect(names()).toEqual(["Новинка"]);
});

test("a filter replaces the tabs, and models missing from the order come first", () => {
  render(
    <ModelPicker
      allowAuto={false}
      only={({ vendor }) => vendor === "Cohere"}
      order={["command-a", "command-a-plus"]}
      onClose={vi.fn()}
    />,
  );
  expect(names()).toEqual(["Command R7B", "Command A", "Command A+"]);
  expect(screen.queryByRole("tablist")).toBeNull();
});

test("several kinds get a tab each, starting on the first", () => {
  render(<ModelPicker kinds={["music", "voice"]} allowAuto={false} onClose={vi.fn()} />);
  expect(screen.getByRole("tab", { selected: true }).textContent).toBe("Музыка");
  expect(names()).toHaveLength(3);
});

test("a comparison takes two or three models in the order of choice", async () => {
  const onMulti = vi.fn();
  render(<ModelPicker multi={["gemini-4"]} onMulti={onMulti} onClose={vi.fn()} />);
  expect(names()).not.toContain("Авто");
  await press("Сравнить");
  expect(onMulti).not.toHaveBeenCalled();

  for (const name of ["Grok 4.7", "GPT-6.1", "Sonar Pro", "Сравнить"]) await press(name);
  expect(onMulti).toHaveBeenCalledWith(["gemini-4", "grok-4.7", "gpt-6.1"]);
});

test("Escape and a press outside close it, a pick does not", async () => {
  const onClose = vi.fn();
  render(<ModelPicker onClose={onClose} />);
  await press("GPT-6.1");
  expect(onClose).not.toHaveBeenCalled();
  await userEvent.keyboard("{Escape}");
  await userEvent.click(document.body);
  expect(onClose).toHaveBeenCalledTimes(2);
});

test("the tabs are one stop of Tab between the search and the models, and the arrows show the next", async () => {
  render(<ModelPicker value="auto" onClose={vi.fn()} />);
  await vi.waitFor(() => expect(document.activeElement).toBe(screen.getByRole("textbox")));
  await userEvent.tab();
  expect(document.activeElement).toBe(screen.getByRole("tab", { name: "Популярные" }));
  await userEvent.keyboard("{ArrowRight}");
  expect(screen.getByRole("tab", { selected: true }).textContent).toBe("Все модели");
  await userEvent.tab();
  expect(document.activeElement?.querySelector("b")?.textContent).toBe(names()[0]);
});
