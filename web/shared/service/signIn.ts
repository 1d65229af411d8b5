import { toast } from "@/shared/events";
import { exchangeSession, postAuth } from "./authRequest";
import { type Reply, refusalText } from "./reply";

/** The service has sent a confirmation code to `email` and waits for it. */
export class NeedCode extends Error {
  override name = "NeedCode";
  readonly email: string;

  constructor(message: string, email: string) {
    super(message);
    this.email = email;
  }
}

/** The account asks for an authenticator or backup code as well. */
export class Need2FA extends Error {
  override name = "Need2FA";
}

function refusal(reply: Reply, fallback: string): Error {
  if (reply.data.need2fa) return new Need2FA(refusalText(reply, "Введите код из приложения-аутентификатора"));
  return new Error(refusalText(reply, fallback));
}

/** `otp` answers a `Need2FA`, `code` a `NeedCode`. */
export async function passwordAuth(
  email: string,
  password: string,
  mode: "login" | "register",
  otp?: string,
  code?: string,
) {
  const reply = await postAuth<{ email: string }>("/api/auth/password", { email, password, mode, otp, code });
  if (reply.data.needCode) {
    const sentTo = reply.data.email || email;
    throw new NeedCode(refusalText(reply, `Отправили код на ${sentTo} - введите его`), sentTo);
  }
  if (reply.ok) return exchangeSession(reply.cookie);
  throw refusal(reply, reply.data.status === 429 ? "Слишком часто - подождите минуту" : "Не получилось войти");
}

/** A service under test answers with the code that it would have mailed. */
export async function sendCode(email: string): Promise<string | null> {
  const reply = await postAuth<{ devCode: string }>("/api/auth/code", { email });
  if (!reply.ok) throw new Error(refusalText(reply, "Не удалось отправить код"));
  return reply.data.devCode || null;
}

export async function verifyCode(email: string, code: string, otp?: string) {
  const reply = await postAuth("/api/auth/verify", { email, code, otp });
  if (!reply.ok) throw refusal(reply, "Неверный код");
  return exchangeSession(reply.cookie);
}

/** The service makes a guest of whoever comes to its checkout without an account. */
export async function guest() {
  const { cookie, data } = await postAuth("/api/billing/checkout", {});
  const user = await exchangeSession(cookie);
  if (typeof data.warning === "string" && data.warning) toast(data.warning);
  return user;
}
