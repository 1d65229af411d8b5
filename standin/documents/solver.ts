import type { SolveRun } from "../../web/documents/solver/types.ts";
import { checked, is, owned, readJson, refuse, type Service } from "../core/index.ts";

type RunRow = SolveRun & { id: string; accountId: string };

const NOTE = "*Это заготовка тестового сервера: фото никто не читал.*";

const MATH = {
  subject: "math",
  problem: "Решите уравнение $x^2 - 5x + 6 = 0$.",
  steps: [
    "**Шаг 1.** Найдём дискриминант: $D = b^2 - 4ac = 25 - 24 = 1$.",
    "**Шаг 2.** Подставим его в формулу корней:",
    String.raw`$$x = \frac{-b \pm \sqrt{D}}{2a} = \frac{5 \pm 1}{2}$$`,
  ],
  answer: "$x = 2$ или $x = 3$",
};

/** Chosen by words of the text; anything else is the equation. */
const OTHER_PROBLEMS = [
  {
    words: /скорост|физик/i,
    subject: "physics",
    problem: "Поезд прошёл $180$ км за $2$ часа. Найдите его среднюю скорость.",
    steps: ["Разделим путь на время:", String.raw`$$v = \frac{s}{t} = \frac{180}{2} = 90$$`],
    answer: "$90$ км/ч",
  },
  {
    words: /реакци|хими/i,
    subject: "chemistry",
    problem: "Расставьте коэффициенты в реакции горения водорода.",
    steps: ["Атомов кислорода слева и справа должно быть поровну:", String.raw`$$2H_2 + O_2 \to 2H_2O$$`],
    answer: "2, 1, 2",
  },
];

const isPhoto = (value: unknown): value is string => is.string(value) && value.startsWith("data:image/jpeg;base64,");

const SENDING = {
  images: is.array(isPhoto),
  text: is.string,
  force: is.oneOf("auto", "fast", "strong"),
};

function modelFor({ images, text, force }: { images: string[]; text: string; force: string }) {
  const hard = force === "strong" || (force === "auto" && /олимпиад|докаж|параметр/i.test(text));
  const fastUnits = Number(images.length > 0) + Number(!hard);
  return {
    model_id: hard ? "gpt-6.1-thinking" : "deepseek-v4.1",
    hard,
    why: force === "auto" ? (hard ? "задача повышенной сложности" : "обычная школьная задача") : undefined,
    spent: [
      { bucket: "fast", units: fastUnits },
      { bucket: "top", units: Number(hard) },
    ].filter(({ units }) => units > 0),
  };
}

const shown = ({ accountId, ...run }: RunRow): SolveRun => run;

export function solver({ app, accounts, clock, store }: Service): void {
  const rows = store.collection<RunRow>("solverRuns");

  app.get("/api/tools/solve", (c) => {
    const account = accounts.require(c);
    const id = c.req.query("run");
    if (id) return c.json({ run: shown(owned(rows.get(id), account)) });
    return c.json({ runs: rows.where({ accountId: account.id }).reverse().map(shown) });
  });

  app.post("/api/tools/solve", async (c) => {
    const account = accounts.require(c);
    const request = await readJson(c, { action: is.oneOf("solve", "check", "simple"), runId: is.optional(is.string) });
    const { action, runId } = request;
    const base = runId === undefined ? undefined : owned(rows.get(runId), account);
    await clock.step("solver.think", 1800);

    if (action === "simple") {
      const simple = "Сначала выпишите, что дано и что найти. Потом подставьте числа в формулу и проверьте ответ.";
      return c.json({ run: shown(rows.update(owned(base, account), { simple })) });
    }

    const sending = checked(request, SENDING);
    const { images, text } = sending;
    if (images.length > 3) refuse(400, "Не больше трёх фото");
    if (images.length === 0 && (action === "check" || text.trim().length < 5)) refuse(400, "Нужно фото задачи");
    const canned = OTHER_PROBLEMS.find(({ words }) => words.test(text)) ?? MATH;
    const { subject, problem, answer } = base ?? canned;
    const steps = action === "solve" ? canned.steps : ["Ход решения верный, ошибок в вычислениях нет."];
    const run = {
      mode: action,
      subject,
      problem,
      answer,
      solution: [...steps, NOTE].join("\n\n"),
      ...modelFor(sending),
    };
    return c.json({ run: shown(rows.add({ ...run, accountId: account.id, created_at: new Date().toISOString() })) });
  });
}
