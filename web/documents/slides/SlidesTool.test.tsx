import { fireEvent, render, screen, waitFor } from "@testing-library/react";
import { expect, test, vi } from "vitest";
import { findModel } from "@/shared/catalog";
import { saveBytesAs } from "@/shared/desktop";
import { errorText } from "@/shared/errors";
import { collectEvents, fakeService, reply } from "@/shared/testing";
import type { SlidesReply } from "./api";
import { SlidesTool } from "./SlidesTool";

vi.mock(import("@/shared/desktop"), async (original) => ({ ...(await original()), saveBytesAs: vi.fn() }));
vi.mock(import("@/shared/catalog"), async (original) => {
  const catalog = await original();
  return { ...catalog, findModel: vi.fn(catalog.findModel) };
});

const MAKE = "POST /api/tools/slides";

const REPLY: SlidesReply = {
  title: "Q3:план/итоги",
  slides: [
    { title: "Итоги квартала", layout: "title", bullets: [] },
    { title: "Выручка", layout: "chart", bullets: ["Рост 12%", "План перевыполнен"] },
    { title: "Планы", layout: "two", bullets: ["Офисы"] },
    { title: "Вопросы", layout: "quote", bullets: [] },
  ],
  file: btoa("PK\u0003\u0004"),
};

const makeButton = () => screen.getByText<HTMLButtonElement>("Сделать презентацию");
const typeTopic = (value: string) => fireEvent.change(screen.getByLabelText("Тема"), { target: { value } });

test("a presentation is made to order, listed slide by slide and saved under its title", async () => {
  const service = fakeService({ [MAKE]: REPLY });
  const toasts = collectEvents("toast");
  render(<SlidesTool />);

  typeTopic("  Q3 ");
  expect(makeButton().disabled).toBe(true);
  typeTopic(" Q3: ");
  fireEvent.click(screen.getByText("Учебный"));
  fireEvent.click(screen.getByLabelText("Тёмная"));
  fireEvent.change(screen.getByLabelText("Слайдов: 8"), { target: { value: "4" } });
  fireEvent.click(makeButton());

  await screen.findByText("4 слайда");
  expect(service.sent(MAKE)[0]?.body).toEqual({
    topic: " Q3: ",
    details: "",
    count: 4,
    style: "study",
    theme: "dark",
    model: "claude-sonnet-5.5",
  });
  expect(service.sent("GET /api/me")).toHaveLength(1);
  expect(screen.getByText("Выручка").nextSibling?.textContent).toBe("chart · Рост 12% · План перевыполнен");
  expect(screen.getByText("Планы").nextSibling?.textContent).toBe("Два столбца · Офисы");

  const save = screen.getByText<HTMLButtonElement>("Сохранить .pptx");
  for (const outcome of [false, new Error("Диск переполнен"), true]) {
    vi.mocked(saveBytesAs).mockImplementationOnce(async () => {
      if (outcome instanceof Error) throw outcome;
      return outcome;
    });
    fireEvent.click(save);
    await waitFor(() => expect(save.disabled).toBe(false));
  }
  expect(vi.mocked(saveBytesAs).mock.calls[0]).toEqual([new Uint8Array([80, 75, 3, 4]), "Q3 план итоги.pptx"]);
  expect(toasts.map(errorText)).toEqual(["Диск переполнен", "Презентация сохранена"]);
});

test("a refusal is shown in the form, and the last result stays until the next has come", async () => {
  const service = fakeService({ [MAKE]: { ...REPLY, slides: [{ ...REPLY.slides[0], notes: "Поздороваться" }] } });
  render(<SlidesTool />);
  typeTopic("Кофе в офисы");
  fireEvent.click(makeButton());
  await screen.findByText("1 слайд · с заметками докладчика");

  service.on(MAKE, reply(402, { error: "Запросы кончились" }));
  fireEvent.click(makeButton());
  expect((await screen.findByRole("alert")).textContent).toBe("Запросы кончились");
  expect(screen.getByText("1 слайд · с заметками докладчика")).toBeTruthy();
  expect(screen.getByLabelText<HTMLTextAreaElement>("Тема").value).toBe("Кофе в офисы");
  expect(service.sent("GET /api/me")).toHaveLength(2);

  service.on(MAKE, REPLY);
  fireEvent.click(makeButton());
  await waitFor(() => expect(screen.queryByRole("alert")).toBeNull());
  await screen.findByText("4 слайда");
});

test("with none of the tool's models in the catalogue the request names no model", async () => {
  vi.mocked(findModel).mockReturnValue(undefined);
  const service = fakeService({ [MAKE]: REPLY });
  render(<SlidesTool />);
  expect(screen.getByRole("group", { name: "Модель" }).querySelector("button")).toBeNull();
  screen.getByText(/^Спишется один запрос к модели\. /);

  typeTopic("Кофе");
  fireEvent.click(makeButton());
  await screen.findByText("4 слайда");
  expect(service.sent(MAKE)[0]?.body).not.toHaveProperty("model");
});
