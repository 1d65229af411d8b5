import { expect, test, vi } from "vitest";
import { mergeParsed, newDocForm, switchTemplate, todayIso } from "./form.ts";
import { numberSections } from "./numbering.ts";

test.each([
  ["services", { payment: "prepay50", pay_days: "5" }, 1, true],
  ["lease", { term: "11 месяцев", pay_day: "5", utilities: "included" }, 0, true],
  ["poa", { delegate: "no" }, 0, false],
  ["invoice", {}, 1, true],
])("a fresh %s form", (template, fields, lines, hasCounterparty) => {
  const form = newDocForm(template);
  expect([form.fields, form.items.length, form.other !== null]).toEqual([fields, lines, hasCounterparty]);
});

test("another template keeps the sides and the city, as far as it has a place for them", () => {
  const kept = { own: { name: "Ромашка" }, other: { name: "Вектор" }, city: "Тверь" };
  const claim = switchTemplate({ ...newDocForm("services"), ...kept, number: "7", weFirst: false }, "claim");
  expect(claim).toEqual({ ...newDocForm("claim"), ...kept });
  const statement = switchTemplate(claim, "statement");
  expect(statement.other).toBeNull();
  expect(switchTemplate(statement, "act").other).toEqual({ kind: "ooo", name: "" });
});

test("just after midnight in Moscow it is already the new day", () => {
  vi.useFakeTimers({ now: new Date("2026-03-04T21:10:00Z") });
  vi.spyOn(Date.prototype, "getTimezoneOffset").mockReturnValue(-180);
  expect(todayIso()).toBe("2026-03-05");
});

test("a parsed description is laid over the form, with its loose values put right", () => {
  const form = { ...newDocForm("services"), city: "Тверь", other: { name: "Вектор", inn: "1234567894" } };
  const parsed = {
    number: 12,
    fields: { pay_days: 10 },
    items: [{ name: 1, qty: 0, price: "9.5" }],
    other: { kind: "ЗАО", name: "Лес", inn: 7712345671, kpp: null },
  };
  expect(mergeParsed(form, parsed)).toEqual({
    ...form,
    number: "12",
    fields: { payment: "prepay50", pay_days: "10" },
    items: [{ name: "1", qty: 1, unit: "шт.", price: 9.5 }],
    other: { kind: "ooo", name: "Лес", inn: "7712345671", kpp: "" },
  });
  expect(mergeParsed(form, { items: [] })).toEqual(form);
  expect(mergeParsed(newDocForm("poa"), parsed).other).toBeNull();
});

test.each([
  ["supply", ["", "1.1. а", "2. Цена", "2.1. б", "2.2. в"]],
  ["poa", ["", "1. а", "Цена", "1. б", "2. в"]],
  ["claim", ["", "а", "Цена", "б", "в"]],
])("the numbering of %s", (template, lines) => {
  const sections = [
    { heading: "", clauses: ["а"] },
    { heading: "Цена", clauses: ["б", "в"] },
  ];
  expect(numberSections(template, sections).flatMap(({ heading, clauses }) => [heading, ...clauses])).toEqual(lines);
});
