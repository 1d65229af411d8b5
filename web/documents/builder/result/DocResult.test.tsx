import { fireEvent, render, screen } from "@testing-library/react";
import { expect, test } from "vitest";
import { newDocForm } from "../rules/form";
import type { DocModel, DocRecord } from "../rules/types";
import { DocHistory } from "./DocHistory";
import { DocResult } from "./DocResult";

const LONG = "а".repeat(450);
const MARCH_5 = Date.UTC(2026, 2, 5, 12);

function docOf(template: string, model: DocModel): DocRecord {
  return { id: "d1", template, title: "Документ", updated_at: MARCH_5, form: newDocForm(template), model };
}

const show = (doc: DocRecord) =>
  render(<DocResult ref={null} doc={doc} busy={false} onSave={() => {}} onNew={() => {}} />);
const paragraphs = () => [...document.querySelectorAll(".dt-preview > *")].map(({ textContent }) => textContent);
const buttons = () => screen.getAllByRole("button").map(({ textContent }) => textContent);

test.each([
  ["services", ["Стороны", "1.1. Предмет", "2. Оплата", "2.1. Аванс", "2.2. Остаток", "Подписи"]],
  ["poa", ["Стороны", "1. Предмет", "Оплата", "1. Аванс", "2. Остаток", "Подписи"]],
  ["claim", ["Стороны", "Предмет", "Оплата", "Аванс", "Остаток", "Подписи"]],
])("a %s numbers its sections by its own rule, counting one without a heading", (template, shown) => {
  const sections = [
    { heading: "", clauses: ["Предмет"] },
    { heading: "Оплата", clauses: ["Аванс", "Остаток"] },
  ];
  show(docOf(template, { preamble: "Стороны", sections, closing: ["Подписи"] }));
  expect(paragraphs()).toEqual(shown);
});

test("an invoice alone offers Excel, and in its card only", () => {
  const invoice = docOf("invoice", { preamble: "", sections: [], closing: [] });
  const { unmount } = show(invoice);
  expect([buttons(), screen.queryByText("Текст документа")]).toEqual([
    ["Word", "PDF", "Excel", "Открыть", "Новый документ этого вида"],
    null,
  ]);
  unmount();
  const lists = { requisites: [], history: [invoice], counterparties: [] };
  render(
    <DocHistory loaded={{ data: lists, error: null, reload: async () => {} }} onOpen={() => {}} onDelete={() => {}} />,
  );
  expect(buttons()).toEqual(["ДокументСчёт на оплату · 5 мар. 2026 г.", "Word", "PDF", ""]);
});

test("a correction grows with its text, and is offered for saving until it is undone", () => {
  show(
    docOf("claim", {
      preamble: "",
      sections: [{ heading: "Требование", clauses: ["", LONG, LONG.repeat(5)] }],
      closing: [],
    }),
  );
  fireEvent.click(screen.getByText("Поправить текст"));
  expect(screen.queryByLabelText("Вступление")).toBeNull();
  const rows = () => screen.getAllByLabelText(/^Пункт/).map((clause) => clause.getAttribute("rows"));
  expect(rows()).toEqual(["2", "5", "10"]);

  fireEvent.click(screen.getByText("пункт"));
  expect([rows().length, screen.queryByText("Сохранить правки")?.textContent]).toEqual([4, "Сохранить правки"]);
  fireEvent.click(screen.getByText("Отменить"));
  expect([rows(), screen.queryByText("Сохранить правки")]).toEqual([["2", "5", "10"], null]);
});
