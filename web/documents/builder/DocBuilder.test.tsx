import { act, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { beforeEach, describe, expect, test, vi } from "vitest";
import { collectEvents, type FakeService, fakeService, reply } from "@/shared/testing";
import { DocBuilder } from "./DocBuilder";
import { newDocForm } from "./rules/form";
import type { DocForm, DocRecord, DocsOverview, SavedParty } from "./rules/types";

const LIST = "GET /api/tools/docs";
const COMPOSE = "POST /api/tools/docs";
const SAVE_SET = "POST /api/tools/requisites";

const DAISY: SavedParty = { id: "s1", updated_at: 1, kind: "ooo", name: "Ромашка", inn: "1234567894" };
const DOC: DocRecord = {
  id: "d1",
  template: "services",
  title: "Договор № 1",
  updated_at: 1,
  form: newDocForm("services", { kind: "ip", name: "Петров" }),
  model: { preamble: "", sections: [{ heading: "Предмет", clauses: ["Реклама"] }], closing: [] },
};

async function show(start: Partial<DocsOverview> = {}) {
  const lists = { requisites: [], history: [DOC], counterparties: [], ...start };
  const service = fakeService({ [LIST]: () => lists, [COMPOSE]: { doc: DOC }, "GET /api/tools/docs/d1": { doc: DOC } });
  render(<DocBuilder />);
  await screen.findByText("История · 1");
  return { service, lists };
}

/** Keeps the route's requests waiting until the result is called. */
function hold(service: FakeService, route: string) {
  let resolve: (json: object) => void;
  const held = new Promise((settle) => {
    resolve = settle;
  });
  service.on(route, () => held);
  return (json: object) => act(async () => resolve(json));
}

const press = async (text: string | RegExp) => fireEvent.click(await screen.findByText(text));
const field = (name: string) => document.querySelector(`[name=${name}]`) as HTMLInputElement;
const labelled = (label: string, index = 0) =>
  document.querySelectorAll<HTMLInputElement>(`[aria-label="${label}"]`).item(index);
const fill = (input: Element, value: string) => fireEvent.change(input, { target: { value } });
/** Each key is added to what the field shows by then. */
function type(input: HTMLInputElement, keys: string) {
  for (const key of keys) fill(input, input.value + key);
}
const textsOf = (selector: string) =>
  [...document.querySelectorAll(selector)].map((element) => element.textContent.replaceAll("\u00a0", " "));

beforeEach(() => {
  Element.prototype.scrollIntoView = () => {};
  vi.stubGlobal("confirm", () => true);
});

describe("amounts", () => {
  test("numbers are typed key by key, and the row, the totals and the request agree", async () => {
    const { service } = await show();
    fill(labelled("Наименование"), "Кабель");
    fill(labelled("Количество"), "");
    type(labelled("Количество"), "0,5");
    type(labelled("Цена"), "2,01");
    await press("Добавить строку");
    fill(labelled("Наименование", 1), "  ");
    fill(labelled("Цена", 1), "100");

    expect(textsOf(".dt-sum")).toEqual(["Сумма", "1,01 ₽", "100,00 ₽"]);
    expect(textsOf(".dt-totals > *")).toEqual(["Итого: 1,01 ₽", "Один рубль 01 копейка"]);
    await press("Составить документ");
    await screen.findByText("Составить заново");
    expect(service.sent(COMPOSE)[0]?.body).toMatchObject({ items: [{ name: "Кабель", qty: 0.5, price: 2.01 }] });
  });

  test("an absurd amount marks its field and leaves the form standing", async () => {
    await show();
    fill(labelled("Наименование"), "Луна");
    fill(labelled("Цена"), "1000000000000000");
    expect(labelled("Цена").getAttribute("aria-invalid")).toBe("true");
    expect(textsOf(".dt-totals")).toEqual(["Слишком большое число"]);

    await press("Договор аренды");
    fill(field("rent"), "45 000,5р");
    fill(field("deposit"), "9".repeat(30));
    expect(textsOf(".dt-fields input + small")).toEqual([
      "45 000,50 ₽ - сорок пять тысяч рублей 50 копеек",
      "Слишком большое число",
    ]);
  });
});

describe("our side", () => {
  test("a wrong number is pointed out once its field is left, and an empty field never", async () => {
    await show();
    fireEvent.blur(field("name"));
    type(field("inn"), "12-34");
    expect([field("inn").value, textsOf(".err")]).toEqual(["1234", []]);
    fireEvent.blur(field("inn"));
    expect(textsOf(".err")).toEqual(["У организации ИНН из 10 цифр"]);
  });

  test("sound requisites are saved on the way, and a refusal of them unfolds the editor again", async () => {
    const { service, lists } = await show();
    service.on(SAVE_SET, { id: "s1" });
    service.on(LIST, { ...lists, requisites: [DAISY] });
    service.on(
      COMPOSE,
      reply(422, { error: "Проверьте поля", fields: { "own.address": "Нужен адрес", items: "Пусто" } }),
    );
    fill(field("name"), "Ромашка");
    fill(field("inn"), "1234567894");
    await press("Составить документ");
    await screen.findByText("Проверьте поля");
    expect(textsOf(".err")).toEqual(["Нужен адрес", "Пусто", "Проверьте поля"]);
    await waitFor(() => expect(document.activeElement).toBe(field("address")));

    await press("Составить документ");
    await waitFor(() => expect(service.sent(COMPOSE)).toHaveLength(2));
    expect(service.sent(SAVE_SET).map(({ body }) => (body as SavedParty).id)).toEqual([undefined, "s1"]);
  });

  test("other requisites are kept through reloads, and saved as a new set once they pass the checks", async () => {
    const { service, lists } = await show({ requisites: [DAISY] });
    fill(await screen.findByLabelText("Сохранённые реквизиты"), "");
    fill(field("name"), "Василёк");
    fill(field("inn"), "123");
    await press("Составить документ");
    await waitFor(() => expect(service.sent(LIST)).toHaveLength(2));
    expect([service.sent(SAVE_SET), field("name").value]).toEqual([[], "Василёк"]);

    service.on(SAVE_SET, { id: "s2" });
    service.on(LIST, { ...lists, requisites: [DAISY, { ...DAISY, id: "s2", name: "Василёк" }] });
    fill(field("inn"), "1234567894");
    await press("Составить заново");
    await screen.findByText("ООО «Василёк» · ИНН 1234567894");
    expect(service.sent(SAVE_SET).map(({ body }) => body)).toEqual([
      { kind: "ooo", name: "Василёк", inn: "1234567894" },
    ]);
    expect(service.sent(COMPOSE).map(({ body }) => (body as DocForm).own.name)).toEqual(["Василёк", "Василёк"]);
  });

  test("a refusal of a bank field unfolds the details that the user folded", async () => {
    const { service } = await show();
    service.on(COMPOSE, reply(422, { error: "Проверьте поля", fields: { "own.bik": "Нет такого БИК" } }));
    await press("Скрыть банковские реквизиты");
    await press("Составить документ");
    await screen.findByText("Нет такого БИК");
    await waitFor(() => expect(document.activeElement).toBe(field("bik")));
  });

  test("a reopened document keeps its own requisites through a reload of the lists", async () => {
    const { service, lists } = await show({ requisites: [DAISY] });
    await screen.findByText("ООО «Ромашка» · ИНН 1234567894");
    await press("История · 1");
    await press("Договор № 1");
    service.on(LIST, { ...lists, history: [] });
    await press("Составить заново");
    await screen.findByText("История");
    expect(service.sent(COMPOSE)[0]?.body).toMatchObject({ id: "d1", own: { name: "Петров" } });
    expect(field("name").value).toBe("Петров");
  });

  test("it follows an edit of its saved set, and outlives the set", async () => {
    const { service, lists } = await show({ requisites: [DAISY] });
    service.on(SAVE_SET, reply(422, { error: "Отказ", fields: { "own.bank": "Нет такого банка", email: "Занята" } }));
    await press("Мои реквизиты · 1");
    await press("Изменить");
    await press("Сохранить");
    await waitFor(() => expect(textsOf(".err")).toEqual(["Нет такого банка", "Занята"]));

    service.on(SAVE_SET, { id: "s1" });
    service.on(LIST, { ...lists, requisites: [{ ...DAISY, name: "Василёк" }] });
    await press("Сохранить");
    await press("Новый документ");
    await screen.findByText("ООО «Василёк» · ИНН 1234567894");

    service.on(LIST, { ...lists, requisites: [] });
    await press("Мои реквизиты · 1");
    fireEvent.click(labelled("Удалить"));
    await screen.findByText("Мои реквизиты");
    await press("Новый документ");
    await screen.findByText("Сохранить в «Мои реквизиты»");
    expect(field("name").value).toBe("Василёк");
  });
});

describe("a reply that comes after the template has changed", () => {
  test("to composing only reloads the lists, so the next document does not overwrite that one", async () => {
    const { service } = await show();
    const answer = hold(service, COMPOSE);
    await press("Составить документ");
    await press("Счёт на оплату");
    await answer({ doc: DOC });
    await press("Собрать документ");
    await screen.findByText("Составить заново");
    expect(service.sent(COMPOSE)[1]?.body).not.toHaveProperty("id");
    expect(service.sent(LIST)).toHaveLength(3);
  });

  test("to a text correction does not bring the document back", async () => {
    const { service } = await show();
    const answer = hold(service, "PATCH /api/tools/docs/d1");
    await press("Составить документ");
    await press("Поправить текст");
    await press("пункт");
    await press("Сохранить правки");
    await press("Претензия");
    await answer({ doc: DOC });
    await waitFor(() => expect(service.sent(LIST)).toHaveLength(3));
    expect(screen.queryByText("Договор № 1")).toBeNull();
  });

  test("to parsing is dropped", async () => {
    const { service } = await show();
    const toasts = collectEvents("toast");
    const answer = hold(service, "POST /api/tools/docs/parse");
    await press("Описать словами");
    fill(labelled("Описание документа"), "Реклама для Петрова");
    await press("Разложить по полям");
    await press("Договор поставки");
    await answer({ form: { number: "77" } });
    await screen.findByText("Разложить по полям");
    await press("Заполнить форму");
    expect([screen.getByPlaceholderText<HTMLInputElement>("например, 12").value, toasts]).toEqual(["", []]);
  });
});
