import { expect, test } from "vitest";
import { classifyError, errorAdvice, errorHeadline, errorInfo, friendlyError } from ".";

test.each([
  ["", "other"],
  ["Сеть недоступна", "net"],
  ["Пропала сеть", "net"],
  ["Нейросеть перегружена", "busy"],
  ["429 Too Many Requests", "busy"],
  ["Rate-limit exceeded", "busy"],
  ["Превышен лимит запросов", "limit"],
  ["maximum context length", "long"],
  ["Нарушены правила", "policy"],
  ["Остановлено", "stop"],
])("%j is a failure of the kind %s", (text, kind) => {
  expect(classifyError(text)).toBe(kind);
});

test("the headline reads errors as well as texts", () => {
  expect(errorHeadline(new Error("socket hang up"))).toBe("Связь прервалась");
  expect(errorHeadline(null)).toBe("Модель не ответила");
});

test.each([
  [" Модель перегружена, попробуйте позже ", /^Модель перегружена, попробуйте позже$/],
  ['{"error":"Сервис перегружен"}', /^Такое бывает в часы пик/],
  ["Ошибка 500", /^Повторите запрос/],
  ["Осталось 5000 знаков", /^Осталось 5000 знаков$/],
  ["Осталось 400р на счёте", /^Осталось 400р на счёте$/],
  [undefined, /^Повторите запрос/],
])("the advice for %j never shows technical text", (error, advice) => {
  expect(errorAdvice(error)).toMatch(advice);
});

test.each([
  [new Error("Ошибка 502"), "Ошибка 502"],
  ["502", "Сервер не ответил - попробуйте ещё раз"],
  ["failed to connect", "Нет связи с сервером - проверьте интернет"],
  [{ message: "forbidden path: /etc" }, "Нет доступа к этому файлу или папке"],
  ["AbortError", "Отменено"],
  [
    "getUserMedia failed",
    "Нет доступа к микрофону - проверьте, что он подключён и выбран для записи в настройках звука",
  ],
  [new TypeError("x is not a function"), "Что-то пошло не так - попробуйте ещё раз"],
  [null, "Что-то пошло не так - попробуйте ещё раз"],
])("%s is told as %j", (error, text) => {
  expect(friendlyError(error)).toBe(text);
});

test.each([
  [new Error("Не хватает кредитов"), "Не хватает кредитов"],
  ["Не удалось открыть файл", "Не удалось открыть файл"],
  ["No such file or directory", "Файл не найден - возможно, его переместили или удалили"],
  [new Error(""), "Нет связи с сервером"],
  [undefined, "Нет связи с сервером"],
])("under a form %s reads %s", (error, text) => {
  expect(errorInfo(error)).toEqual({ text });
});
