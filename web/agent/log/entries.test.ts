import { expect, test } from "vitest";
import { describeToolCall, entryFor } from "./entries";

const long = "ё".repeat(70);

test.each([
  ["browser_open", { url: "https://a.test/" }, "Открываю https://a.test/"],
  ["browser_read", { max_chars: 3000 }, "Читаю страницу"],
  ["browser_click", { label: "Оплатить", target: "4" }, "Нажимаю «Оплатить»"],
  ["browser_click", { target: "4" }, "Нажимаю «4»"],
  ["browser_type", { text: long, label: "Имя" }, `Ввожу текст «${"ё".repeat(59)}…» в «Имя»`],
  [
    "browser_type",
    { text: "Добрый день! Хочу забронировать столик на двоих в субботу вечером у окна" },
    "Ввожу текст «Добрый день! Хочу забронировать столик на двоих в субботу…» в поле",
  ],
  ["browser_type", { text: "чай" }, "Ввожу текст «чай» в поле"],
  ["browser_scroll", { direction: "up" }, "Прокручиваю вверх"],
  ["browser_scroll", { direction: "top" }, "Прокручиваю в начало"],
  ["browser_scroll", { direction: "bottom" }, "Прокручиваю в конец"],
  ["browser_scroll", {}, "Прокручиваю вниз"],
  ["browser_wait", { text: "Готово" }, "Жду загрузку «Готово»"],
  ["browser_wait", {}, "Жду загрузку"],
  ["browser_back", {}, "Назад"],
  ["find_flights", { to: "Казань" }, "find_flights"],
])("%s %o is logged as «%s»", (name, input, text) => {
  expect(describeToolCall({ id: "1", name, input })).toBe(text);
});

test("a step's note is the verdict, or the first line of what the model was told", () => {
  const call = { id: "1", name: "browser_read", input: {} };
  expect(entryFor(call)).toMatchObject({ status: "pending" });
  expect(entryFor(call, { id: "1", denied: true })).toMatchObject({ status: "denied", note: "отклонено человеком" });
  expect(entryFor(call, { id: "1", error: "Нет вкладки" })).toMatchObject({ status: "error", note: "Нет вкладки" });
  const content = `${"а".repeat(200)}\nвторая строка`;
  expect(entryFor(call, { id: "1", content })).toMatchObject({ status: "ok", note: `${"а".repeat(159)}…` });
});
