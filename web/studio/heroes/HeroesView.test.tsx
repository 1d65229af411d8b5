import { fireEvent, render, screen, waitFor } from "@testing-library/react";
import { expect, test, vi } from "vitest";
import { IconUser } from "@/shared/icons";
import type { HeroSeed } from "@/shared/navigation";
import { collectEvents, fakeService, reply, type SentRequest } from "@/shared/testing";
import { HeroesView } from "./HeroesView";
import { aHero } from "./testing";
import type { HeroesReply } from "./types";

vi.mock("@/shared/desktop", async (original) => ({
  ...(await original()),
  pickOneFile: async () => ({ name: "я.mov", size: 1, type: "video/quicktime", file: new File(["x"], "я.mov") }),
  confirmDialog: async () => true,
}));

function openPage(offer: Partial<HeroesReply>, seed?: HeroSeed) {
  const service = fakeService({
    "GET /api/heroes": { heroes: [], max: 2, styles: ["Аниме", "3D-мультфильм"], sheetCredits: 21, ...offer },
    "POST /api/heroes/upload": { refs: ["/1", "/2", "/3", "/4"] },
    "POST /api/heroes/sheet": { url: "/sheet", look: "рыжий" },
    "POST /api/heroes": ({ body }: SentRequest) => ({ hero: { ...(body as object), id: "new" } }),
  });
  render(<HeroesView seed={seed} onImage={vi.fn()} onVideo={vi.fn()} />);
  return service;
}

const button = (text: string | RegExp) => screen.getByText<HTMLButtonElement>(text, { selector: "button" });
const editor = () => document.querySelector("[role=dialog]");
const click = async (text: string | RegExp) => fireEvent.click(await screen.findByText(text));
const fill = (label: RegExp, value: string) => fireEvent.change(screen.getByLabelText(label), { target: { value } });

async function addPhotos() {
  await click("Добавить");
  await screen.findByAltText("Фото 3");
}

async function drawAndSave() {
  await click("Нарисовать героя · 21 кредит");
  await screen.findByAltText("Лист ракурсов героя");
  await click("Сохранить героя");
  await waitFor(() => expect(editor()).toBeNull());
}

test("a person is drawn from three frames at most, and saved first with the sheet and two of them", async () => {
  const service = openPage({ heroes: [aHero()] }, { name: " Борис " });
  await addPhotos();
  await drawAndSave();
  expect(service.sent("POST /api/heroes/sheet")[0]?.body).toEqual({ refs: ["/1", "/2", "/3"], note: "" });
  expect(service.sent("POST /api/heroes")[0]?.body).toMatchObject({
    name: "Борис",
    refs: ["/sheet", "/1", "/2"],
    look: "рыжий",
    voice: null,
  });
  expect(screen.getAllByText(/./, { selector: "article b" }).map((name) => name.textContent)).toEqual(["Борис", "Аня"]);
  expect(button("Новый герой").disabled).toBe(true);
});

test("an invented hero needs a description and a sheet, and leaves earlier photos behind", async () => {
  const service = openPage({}, { name: "Кот" });
  await addPhotos();
  await click("Придумать");
  fill(/Каким он должен быть/, " кот в п ");
  expect([button(/Нарисовать/).disabled, button("Сохранить героя").disabled]).toEqual([true, true]);
  fill(/Каким он должен быть/, "кот в плаще");
  await drawAndSave();
  expect(service.sent("POST /api/heroes/sheet")[0]?.body).toEqual({
    desc: "кот в плаще",
    style: "3D-мультфильм",
    note: "",
  });
  expect(service.sent("POST /api/heroes")[0]?.body).toMatchObject({ kind: "drawn", refs: ["/sheet"] });
});

test("a person does not inherit the look of the hero invented before the switch", async () => {
  const service = openPage({}, { name: "Аня", desc: "кот в плаще" });
  await click(/Нарисовать героя/);
  await screen.findByDisplayValue("рыжий");
  await click("По фото");
  await addPhotos();
  await click("Сохранить героя");
  await waitFor(() => expect(editor()).toBeNull());
  expect(service.sent("POST /api/heroes")[0]?.body).toMatchObject({ kind: "person", sheet: null, look: "" });
});

test("a busy editor cannot be closed, and a failure keeps its fields", async () => {
  const service = openPage({}, { name: "Кот", desc: "кот в плаще" });
  let answer = (_: object) => {};
  const sheet = new Promise((resolve) => {
    answer = resolve;
  });
  service.on("POST /api/heroes/sheet", () => sheet);
  await click(/Нарисовать героя/);
  fireEvent.keyDown(document.body, { key: "Escape" });
  expect([screen.getByLabelText<HTMLButtonElement>("Закрыть").disabled, button("Отмена").disabled]).toEqual([
    true,
    true,
  ]);
  answer({});
  await screen.findByText("Не получилось нарисовать - попробуйте ещё раз");
  screen.getByDisplayValue("кот в плаще");
  fireEvent.keyDown(document.body, { key: "Escape" });
  expect(editor()).toBeNull();
});

test("removing a photo forgets the sheet, and a refused deletion keeps the hero", async () => {
  const toasts = collectEvents("toast");
  const service = openPage({ heroes: [aHero({ refs: ["/sheet", "/1", "/2"], sheet: "/sheet" })] });
  service.on("DELETE /api/heroes", reply(409, { error: "Герой занят в сериале" }));
  service.on("PATCH /api/heroes", {});
  fireEvent.click(await screen.findByLabelText("Изменить"));
  await click("Удалить");
  await waitFor(() => expect(toasts).toEqual(["Герой занят в сериале"]));
  await waitFor(() => expect(button("Удалить").disabled).toBe(false));

  fireEvent.click(screen.getByAltText("Фото 1").nextElementSibling ?? document);
  await click("Сохранить");
  await screen.findByText("Не получилось сохранить");
  expect(service.sent("PATCH /api/heroes")[0]?.body).toMatchObject({ id: "h", refs: ["/2"], sheet: null });
});

test("a guest gets the notice and no editor, even with a seed", async () => {
  openPage({ login: true }, { name: "Кот" });
  await screen.findByText("Герои - после входа по почте");
  expect(editor()).toBeNull();
});

test("the first hero's editor, closed, gives the focus back to the button that opened it", async () => {
  openPage({});
  (await screen.findByText("Создать героя", { selector: "button" })).focus();
  await click("Создать героя");
  await waitFor(() => expect(editor()).not.toBeNull());
  fireEvent.keyDown(document.body, { key: "Escape" });
  await waitFor(() => expect(editor()).toBeNull());
  expect(document.activeElement).toBe(button("Создать героя"));
});

test("a refused load shows the service's words in place of the heroes, and the retry brings them", async () => {
  const service = fakeService({ "GET /api/heroes": reply(500, { error: "Сервис на обслуживании" }) });
  render(<HeroesView onImage={vi.fn()} onVideo={vi.fn()} />);
  await screen.findByText("Сервис на обслуживании");
  expect(screen.queryByText(/Пока ни одного героя/)).toBeNull();
  // Under the section's own sign, as every other section's failure.
  const person = render(<IconUser />).container.innerHTML;
  expect(document.querySelector(".st-empty-ic")?.innerHTML).toBe(person);
  service.on("GET /api/heroes", { heroes: [aHero({ name: "Рыжик" })], max: 2, styles: [], sheetCredits: 21 });
  fireEvent.click(screen.getByRole("button", { name: "Повторить" }));
  await screen.findByText("Рыжик");
});
