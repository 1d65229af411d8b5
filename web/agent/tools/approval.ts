// What stands between the model and a click or a keystroke made in the user's name.
import { agentPageCall, agentWaitQuiet, type PageElement, type Target } from "./page";
import type { RunContext } from "./types";

const PAYMENT_PATTERN =
  /(оплат|оплачив|купить|покупк|заказать|оформить заказ|pay\b|buy|purchase|checkout|place order)/i;
const SUBMIT_PATTERN =
  /(отправить|опубликовать|разместить|подтвердить|подписать|удалить|send\b|submit|post\b|publish|confirm|delete)/i;

const RESIZE_MS = 1000;

export const FORM_REASON = "Отправка формы";

/** Why the user must allow a click, if so. `words` are what the page and the model call the element. */
export function clickReason(words: string, submits: boolean): string | null {
  if (PAYMENT_PATTERN.test(words)) return "Похоже на оплату или покупку";
  if (submits) return FORM_REASON;
  return SUBMIT_PATTERN.test(words) ? "Похоже на отправку или подтверждение" : null;
}

const isSame = (one: PageElement, other: PageElement) =>
  (["tag", "text", "href", "submit"] as const).every((member) => one[member] === other[member]);

interface Action {
  target: Target;
  /** What was at the target when the action was judged. */
  element: PageElement;
  /** Without a reason the user is not asked. */
  reason: string | null;
  detail: string;
}

/**
 * Whether the action may be done now. While the user decides or has control, the page can scroll, change or give way
 * to another tab, so afterwards the target must still be the element that was judged.
 */
export async function approve({ target, element, reason, detail }: Action, ctx: RunContext): Promise<boolean> {
  if (ctx.stopped() || (reason && !(await ctx.confirm(reason, detail)))) return false;
  const wasHeld = await ctx.waitHuman();
  if (ctx.stopped()) return false;
  if (!reason && !wasHeld) return true;

  // The prompt has taken room from the tab, and a point is only right once the tab has its size back.
  if ("x" in target) await agentWaitQuiet(RESIZE_MS);
  if (!isSame(element, await agentPageCall("inspect", target))) {
    throw new Error("Страница изменилась. Прочитай её заново (browser_read)");
  }
  return !ctx.stopped();
}
