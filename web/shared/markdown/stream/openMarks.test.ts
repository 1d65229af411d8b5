import { expect, test } from "vitest";
import { closeOpenMarks } from "./openMarks";

test.each([
  // Closed after what they mark, innermost first.
  ["Это **важн", "Это **важн**"],
  ["Это **важно** и *так", "Это **важно** и *так*"],
  ["**a *b", "**a *b***"],
  ["***жир", "***жир***"],
  ["- пункт **жир", "- пункт **жир**"],
  ["~~зачёр", "~~зачёр~~"],
  ["Код `a*b", "Код `a*b`"],
  ["`a` **b", "`a` **b**"],
  ["Абзац **один\n\nВторой _курс", "Абзац **один\n\nВторой _курс_"],
  ["- шаг\n  ```\n  x\n  ```\n  Затем **жир", "- шаг\n  ```\n  x\n  ```\n  Затем **жир**"],
  // Taken away where nothing follows them yet.
  ["Это **", "Это "],
  ["Текст *", "Текст "],
  ["Код `", "Код "],
  // No marks at all.
  ["snake_case_name", "snake_case_name"],
  ["* пункт", "* пункт"],
  ["2 * 3 = 6", "2 * 3 = 6"],
  ["***", "***"],
  ["\\*не", "\\*не"],
  ["```js\nx **", "```js\nx **"],
  // Code in a list, whose blank lines leave it code.
  [
    "1. Шаг\n\n   ```py\n   def f(*args):\n\n       return x**2",
    "1. Шаг\n\n   ```py\n   def f(*args):\n\n       return x**2",
  ],
])("%j is shown as %j", (text, shown) => {
  expect(closeOpenMarks(text)).toBe(shown);
});
