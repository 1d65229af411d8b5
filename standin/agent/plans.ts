import type { DemoWeb } from "../demo-web/index.ts";
import type { Plan, Run } from "./run.ts";

const PAYMENT_TRIES = 2;
const SIGN_IN_WAITS = 8;

async function visit(run: Run, url: string): Promise<string> {
  const [, read] = await run.callAll({ name: "browser_open", input: { url } }, { name: "browser_read" });
  return read?.content ?? "";
}

async function pay(run: Run): Promise<string> {
  for (let tries = 0; tries < PAYMENT_TRIES; tries++) {
    if (tries > 0) await run.say("Без оплаты заказ не оформить, поэтому спрошу ещё раз.");
    const { content, error } = await run.call("browser_click", { target: "4", label: "Оплатить" });
    if (content) return "Заказ оформлен.";
    if (error) return `Оплатить не получилось: ${error}`;
  }
  return "Хорошо, оплачивать не буду.";
}

async function buy(run: Run, { origin }: DemoWeb): Promise<undefined> {
  await run.say("Это заготовленный сценарий: куплю чайник в учебном магазине.");
  await visit(run, `${origin}/shop`);
  await run.call("browser_type", { target: "1", text: "чайник", label: "Поиск товаров" });
  await run.call("browser_screenshot");
  await run.say(await pay(run));
}

async function signIn(run: Run, { origin, viewOnlyOrigin }: DemoWeb): Promise<undefined> {
  await run.say("Это заготовленный сценарий: войду в учебный личный кабинет.");
  if (!(await visit(run, `${origin}/account`)).includes("Вы вошли")) {
    await run.call("browser_type", { target: "1", text: "anna", label: "Логин" });
    await run.call("browser_type", { target: "2", text: "пароль", label: "Пароль" });
    await run.say("Пароль вводите вы: нажмите «Взять управление», войдите и верните управление мне.");
    for (let waits = 0; waits < SIGN_IN_WAITS; waits++) {
      const { content } = await run.call("browser_wait", { ms: 15000, text: "Вы вошли" });
      if (content?.endsWith("» появился")) break;
    }
    await run.call("browser_read");
  }
  await visit(run, `${viewOnlyOrigin}/shop`);
  await run.call("browser_click", { target: "1", label: "Поиск товаров" });
  await run.say("Второй сайт открыт только для просмотра: нажимать там мне нельзя.");
}

async function readAndPause(run: Run, { origin }: DemoWeb): Promise<"paused"> {
  await visit(run, `${origin}/long`);
  await run.call("browser_scroll", { direction: "bottom" });
  await run.say("Это заготовленный сценарий: я дочитал страницу и жду вашего решения.");
  return "paused";
}

export function cannedPlan(task: string, web: DemoWeb): Plan {
  if (/войди|кабинет/i.test(task)) return (run) => signIn(run, web);
  if (/пауз/i.test(task)) return (run) => readAndPause(run, web);
  return (run) => buy(run, web);
}
