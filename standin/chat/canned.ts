import type { Answer } from "./answer.ts";
import type { ChatRequest, Message } from "./types.ts";
import { changedWork, fenced, WORKS } from "./works.ts";

const NOTE = "_Это заготовленный ответ учебного сервиса, а не модели._";

const SOURCES = [
  { url: "https://example.com/overview", title: "Обзор темы" },
  { url: "https://example.org/details", title: "Подробный разбор" },
];

const CODE = `Эта функция считает числа Фибоначчи:\n\n${fenced(
  "python",
  "def fibonacci(n: int) -> int:",
  "    a, b = 0, 1",
  "    for _ in range(n):",
  "        a, b = b, a + b",
  "    return a",
  "",
  "print(fibonacci(10))",
)}\n\nВызов \`fibonacci(10)\` напечатает 55.`;

const FORMULA = "Корни уравнения $ax^2 + bx + c = 0$ даёт формула\n\n$$x = \\frac{-b \\pm \\sqrt{b^2 - 4ac}}{2a}$$";

const TABLE =
  "| Город | Жителей, млн | Основан |\n|---|---|---|\n| Москва | 13,1 | 1147 |\n| Казань | 1,3 | 1005 |\n| Томск | 0,6 | 1604 |";

const STEPS =
  "1. **Определите цель** и запишите её одной фразой.\n2. **Разбейте работу на шаги** и начните с самого простого.\n3. **Проверьте результат** и поправьте план.";

const LONG = Array.from({ length: 40 }, (_, index) => `## Раздел ${index + 1}\n\n${STEPS}`).join("\n\n");

/** The answer has a passage for each of these that the question mentions. */
const PASSAGES: [RegExp, () => string][] = [
  [/страниц|лендинг|html/i, () => `Вот страница:\n\n${WORKS.страница()}`],
  [/рисун|svg/i, WORKS.рисунок],
  [/программ/i, WORKS.код],
  [/стать[юя]/i, WORKS.документ],
  [/прайс/i, WORKS.таблица],
  [/код|функци|python/i, () => CODE],
  [/формул|уравнен/i, () => FORMULA],
  [/таблиц/i, () => TABLE],
  [/длинн/i, () => LONG],
];

function passagesFor(question: string): string[] {
  const changed = changedWork(question);
  return changed ? [changed] : PASSAGES.filter(([mention]) => mention.test(question)).map(([, passage]) => passage());
}

function textFor(request: ChatRequest, question: Message, model: string | null): string {
  const passages = passagesFor(question.content);
  const files = question.attachments.map((file) => file.name).join(", ");
  return [
    request.merge ? `Ответы сводит ${model}.` : `Отвечает ${model}.`,
    ...(files ? [`Получены файлы: ${files}.`] : []),
    ...(passages.length > 0 ? passages : [STEPS]),
    ...(request.search ? ["Об этом пишут в обзоре [1] и в разборе [2]."] : []),
    NOTE,
  ].join("\n\n");
}

/** Answers whatever no feature has taken. "Подумай" in the question adds reasoning, and "сломайся" makes it fail. */
export function cannedWriter(request: ChatRequest) {
  return async (answer: Answer, { question }: { question: Message }): Promise<void> => {
    if (/сломайся/i.test(question.content)) return answer.fail("Модель не ответила");
    if (/подумай/i.test(question.content))
      await answer.reason("Сначала разберу условие, затем сравню варианты и выберу самый простой.");
    if (request.search) answer.cite(SOURCES);
    await answer.write(textFor(request, question, request.arena ? "одна из моделей" : answer.message.model_id));
  };
}
