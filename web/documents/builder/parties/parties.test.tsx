import { fireEvent, render, screen, waitFor } from "@testing-library/react";
import { expect, test } from "vitest";
import { collectEvents, fakeService, reply } from "@/shared/testing";
import { templateOf } from "../rules/templates";
import type { Party, PartyKind } from "../rules/types";
import { MyRequisites } from "./MyRequisites";
import { ownHeading } from "./OwnSide";
import { PartyEditor } from "./PartyEditor";

const labels = () => [...document.querySelectorAll(".field-label")].map(({ textContent }) => textContent);
const toggle = () => screen.queryByText(/Банковские реквизиты/i)?.textContent;

test.each<[PartyKind, { bank?: boolean; contacts?: boolean }, string[], string | undefined]>([
  ["ip", {}, ["ФИО полностью", "ИНН", "ОГРНИП", "Адрес"], "Банковские реквизиты"],
  ["person", {}, ["ФИО полностью", "ИНН", "Паспорт", "Адрес"], undefined],
  [
    "person",
    { bank: true },
    ["ФИО полностью", "ИНН", "Паспорт", "Адрес", "Банк", "БИК", "Расчётный счёт", "Корр. счёт"],
    undefined,
  ],
  [
    "self",
    { contacts: true },
    ["ФИО полностью", "ИНН", "Паспорт", "Адрес", "Телефон", "Почта"],
    "Банковские реквизиты",
  ],
])("a party of kind %s with %j has its own fields", (kind, options, fields, bankToggle) => {
  render(<PartyEditor value={{ kind, name: "" }} onChange={() => {}} messages={{}} {...options} />);
  expect([labels(), toggle()]).toEqual([fields, bankToggle]);
});

test("a saved set is checked in full before it is sent, and a private person needs no INN", async () => {
  const service = fakeService({ "POST /api/tools/requisites": { id: "s1" } });
  const toasts = collectEvents("toast");
  const lists = { requisites: [], history: [], counterparties: [] };
  render(<MyRequisites loaded={{ data: lists, error: null, reload: async () => {} }} />);
  fireEvent.click(screen.getByText("Добавить реквизиты"));
  fireEvent.click(screen.getByText("Сохранить"));
  await screen.findByText("Сохранить");
  expect([[...document.querySelectorAll(".err")].map(({ textContent }) => textContent), toasts]).toEqual([
    ["Укажите название", "Укажите ИНН"],
    ["Укажите название"],
  ]);

  expect(service.sent("POST /api/tools/requisites")).toEqual([]);
  // The message is told in a toast, far from the field that it names.
  await waitFor(() => expect(document.activeElement).toBe(document.querySelector("[name=name]")));
  fireEvent.click(screen.getByText("Физлицо"));
  fireEvent.change(document.querySelector("[name=name]") as Element, { target: { value: "Петров Пётр" } });
  fireEvent.click(screen.getByText("Сохранить"));
  await waitFor(() => expect(toasts).toContain("Реквизиты сохранены"));
  expect(service.sent("POST /api/tools/requisites").map(({ body }) => body as Party)).toEqual([
    { kind: "person", name: "Петров Пётр" },
  ]);
});

test("a set that the service refuses shows its first marked field, also at the foot of the form", async () => {
  const refusal = { error: "Проверьте отмеченные поля", fields: { "own.phone": "Неверный телефон" } };
  fakeService({ "POST /api/tools/requisites": reply(422, refusal) });
  const lists = { requisites: [], history: [], counterparties: [] };
  render(<MyRequisites loaded={{ data: lists, error: null, reload: async () => {} }} />);
  fireEvent.click(screen.getByText("Добавить реквизиты"));
  fireEvent.click(screen.getByText("Физлицо"));
  fireEvent.change(document.querySelector("[name=name]") as Element, { target: { value: "Петров Пётр" } });
  fireEvent.click(screen.getByText("Сохранить"));
  await screen.findByText("Неверный телефон");
  await waitFor(() => expect(document.activeElement).toBe(document.querySelector("[name=phone]")));
});

test.each([
  ["services", true, "Исполнитель - мы"],
  ["services", false, "Заказчик - мы"],
  ["poa", false, "Доверитель - мы"],
  ["statement", false, "Заявитель - мы"],
  ["offer", false, "Наши реквизиты"],
])("our side of a %s with weFirst %s is headed %j", (template, weFirst, heading) => {
  expect(ownHeading(templateOf(template), weFirst)).toBe(heading);
});
