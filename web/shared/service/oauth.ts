// Sign-in through an identity provider: the system browser does it and comes back through a deep link.
import { openExternal } from "@/shared/desktop";
import { WEB } from "@/shared/env";
import { exchangeSession, type Grant, postAuth } from "./authRequest";
import { parseObject, refusalText } from "./reply";
import { setToken } from "./token";

export type Provider = "yandex" | "vk";

interface Attempt {
  state: string;
  p: Provider;
  at: number;
}

const ATTEMPT_KEY = "qorn_oauth_state";
const ATTEMPT_LIFE_MS = 15 * 60_000;
const STATE_BYTES = 24;

export async function startOAuth(provider: Provider): Promise<void> {
  const bytes = crypto.getRandomValues(new Uint8Array(STATE_BYTES));
  const state = Array.from(bytes, (byte) => byte.toString(16).padStart(2, "0")).join("");
  localStorage.setItem(ATTEMPT_KEY, JSON.stringify({ state, p: provider, at: Date.now() } satisfies Attempt));
  await openExternal(`${WEB}/api/auth/oauth/${provider}/start?app=desktop&app_state=${state}`);
}

/** Anyone can open a deep link; only the state shows that it answers the attempt made here. */
function isAwaited(state: string | null): boolean {
  const attempt: Partial<Attempt> = parseObject(localStorage.getItem(ATTEMPT_KEY) ?? "") ?? {};
  return Boolean(state) && state === attempt.state && Date.now() - (attempt.at ?? 0) <= ATTEMPT_LIFE_MS;
}

function providerErrorText(error: string): string {
  if (error === "cancel") return "Вход отменён";
  if (error === "blocked") return "Аккаунт заблокирован";
  return "Не получилось войти - попробуйте ещё раз или войдите по коду";
}

export async function finishOAuth(callbackUrl: string) {
  if (!URL.canParse(callbackUrl)) throw new Error("Неверная ссылка входа");
  const query = new URL(callbackUrl).searchParams;

  // A stray link leaves the attempt in place, so that the right one can still finish it.
  const state = query.get("state");
  if (!isAwaited(state))
    throw new Error("Ссылка входа устарела или открыта не из этого окна - нажмите «Войти через…» ещё раз");
  localStorage.removeItem(ATTEMPT_KEY);

  const error = query.get("error");
  if (error) throw new Error(providerErrorText(error));
  const code = query.get("code");
  if (!code) throw new Error("Сервер не вернул код входа");

  const reply = await postAuth<Grant>("/api/auth/app/exchange", { code, state });
  if (!reply.ok) throw new Error(refusalText(reply, "Не получилось войти - попробуйте ещё раз"));
  if (!reply.data.token) return exchangeSession(reply.cookie);
  await setToken(reply.data.token);
  return reply.data.user;
}
