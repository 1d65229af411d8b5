import { errorText } from "@/shared/errors";
import { clipText } from "@/shared/text";
import { approve, clickReason, FORM_REASON } from "./approval";
import { asText, isGiven } from "./input";
import {
  agentPageCall,
  agentWaitQuiet,
  openPage,
  type PageState,
  type Target,
  takeSnapshot,
  waitForPage,
} from "./page";
import type { RunContext, ToolCall, ToolOutcome, ToolResult } from "./types";

type Tool = (call: ToolCall, ctx: RunContext) => Promise<ToolOutcome>;

const SETTLE_MS = { open: 15000, back: 8000, action: 4000 };
const SNAPSHOT_PX = 1280;
const DENIED = { denied: true } as const;

/** Where the tab is, and what is there; a page that did not come is not named by the title of what stands in for it. */
const placeOf = (page: PageState | null, otherwise = "") =>
  (page?.url || otherwise) + (page?.error ? `. ${page.error}` : page?.title ? ` - «${page.title}»` : "");

const scrollOf = ({ scrollY, height, vh }: PageState) => `${scrollY} из ${Math.max(0, height - vh)}`;

function clickTarget({ target, x, y }: ToolCall["input"], { shot }: RunContext): Target {
  if (isGiven(target)) return { target: asText(target) };
  const onPage = (coordinate: unknown) => Math.round(Number(coordinate) * (shot?.scale ?? 1));
  return { x: onPage(x), y: onPage(y) };
}

const open: Tool = async ({ input }) => {
  const { url, readOnly } = await openPage(asText(input.url), Boolean(input.new_tab));
  const page = await agentWaitQuiet(SETTLE_MS.open);
  if (page?.error) return { error: `Не открылось: ${placeOf(page, url)}` };
  const place = placeOf(page, url);
  const warning = readOnly ? "\nЭтот сайт - только для просмотра: нажимать и вводить здесь агенту нельзя." : "";
  return { content: `Открыто: ${place}${warning}\nДальше - browser_read.` };
};

const read: Tool = async ({ input }) => {
  const page = await agentPageCall("read", { maxChars: Number(input.max_chars) || 12000 });
  const warning = page.readOnly ? "\nСайт только для просмотра - нажимать и вводить нельзя." : "";
  const sections = [
    page.error
      ? `Адрес: ${page.url}\n${page.error}`
      : `Адрес: ${page.url}\nЗаголовок: ${page.title}\nПрокрутка: ${scrollOf(page)} px${warning}`,
    `Элементы (${page.count}):\n${page.elements || "(нет)"}`,
    `Текст страницы:\n${page.text}`,
  ];
  return { content: sections.join("\n\n") };
};

const click: Tool = async ({ input, confirm }, ctx) => {
  const target = clickTarget(input, ctx);
  const element = await agentPageCall("inspect", target);
  const label = asText(input.label);
  const what = element.text || label || element.tag;
  const reason = confirm || clickReason(`${what} ${label}`, element.submit);
  if (!(await approve({ target, element, reason, detail: `Нажать «${what}»` }, ctx))) return DENIED;

  await agentPageCall("click", target);
  const place = placeOf(await agentWaitQuiet(SETTLE_MS.action));
  return { content: `Нажато «${what}». Сейчас: ${place}. Если страница изменилась - browser_read.` };
};

const type: Tool = async ({ input, confirm }, ctx) => {
  const target = { target: asText(input.target) };
  const element = await agentPageCall("inspect", target);
  if (element.secret) {
    return {
      error:
        "Это поле для пароля, кода или данных карты - агент его не заполняет. Попроси человека: «Взять управление»",
    };
  }
  const text = asText(input.text);
  const submit = Boolean(input.submit);
  const field = element.text || asText(input.label) || "поле";
  const reason = confirm || (submit ? FORM_REASON : null);
  // The person approves this text: one that was cut says so.
  const detail = `Ввести «${clipText(text, 120)}» в поле «${field}» и отправить`;
  if (!(await approve({ target, element, reason, detail }, ctx))) return DENIED;

  await agentPageCall("type", { ...target, text, submit, append: Boolean(input.append) });
  if (submit) await agentWaitQuiet(SETTLE_MS.action);
  return { content: `Введено в «${field}»${submit ? " и отправлено" : ""}.` };
};

const scroll: Tool = async ({ input: { direction, amount, target } }) => {
  const page = await agentPageCall("scroll", {
    direction: direction || "down",
    amount: Number(amount) || 0.8,
    ...(isGiven(target) && { target }),
  });
  return {
    content: `Прокручено: ${scrollOf(page)} px. Номера элементов прежние, но новые элементы видны только после browser_read.`,
  };
};

const screenshot: Tool = async (_, ctx) => {
  const { image, width, height, vw } = await takeSnapshot(SNAPSHOT_PX);
  ctx.shot = { scale: vw / Math.max(1, width) };
  return { content: `Снимок ${width}×${height} точек. Координаты для browser_click - в точках этого снимка.`, image };
};

const back: Tool = async () => {
  await agentPageCall("back");
  return { content: `Назад. Сейчас: ${placeOf(await agentWaitQuiet(SETTLE_MS.back))}` };
};

const wait: Tool = async ({ input }) => {
  const text = asText(input.text);
  const { found, readyState, url, error } = await waitForPage(Number(input.ms) || 3000, text || null);
  if (error) return { error: `${url}. ${error}` };
  if (text) return { content: found ? `Текст «${text}» появился` : `Текст «${text}» так и не появился` };
  return { content: readyState === "complete" ? `Страница загружена: ${url}` : `Страница ещё загружается: ${url}` };
};

const TOOLS = new Map([
  ["browser_open", open],
  ["browser_read", read],
  ["browser_click", click],
  ["browser_type", type],
  ["browser_scroll", scroll],
  ["browser_screenshot", screenshot],
  ["browser_back", back],
  ["browser_wait", wait],
]);

/** Never fails: what goes wrong is a result too, for the model to read and act on. */
export async function runAgentTool(call: ToolCall, ctx: RunContext): Promise<ToolResult> {
  const { id, name } = call;
  await ctx.waitHuman();
  if (ctx.stopped()) return { id, ...DENIED };
  const tool = TOOLS.get(name);
  if (!tool) return { id, error: `Нет инструмента ${name}` };
  try {
    return { id, ...(await tool(call, ctx)) };
  } catch (error) {
    return { id, error: errorText(error) || String(error) };
  }
}
