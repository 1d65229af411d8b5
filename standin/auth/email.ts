import { randomInt, scryptSync } from "node:crypto";
import { is, readJson, refuse, type Service } from "../core/index.ts";
import { enter } from "./enter.ts";
import type { Grant } from "./sessions.ts";

const MIN_PASSWORD_LENGTH = 8;

/** An address that holds this mark, such as anna+2fa@example.com, has two-step sign-in. */
const SECOND_STEP_MARK = "+2fa@";

const optionalText = is.optional(is.string);

const hashOf = (password: string, email: string) => scryptSync(password, email, 32).toString("hex");

function addressOf(text: string): string {
  const email = text.trim().toLowerCase();
  return /^[^@\s]+@[^@\s]+$/.test(email) ? email : refuse(400, "Проверьте адрес почты");
}

/** One-time codes by address. They are printed, since nothing here can mail them. */
function codes({ log }: Service, title: string) {
  const issued = new Map<string, string>();
  return {
    issue(email: string) {
      const code = String(randomInt(1_000_000)).padStart(6, "0");
      issued.set(email, code);
      log(`${title} for ${email}: ${code}`);
    },
    matches: (email: string, code: string) => issued.get(email) === code,
    spend: (email: string) => issued.delete(email),
  };
}

/** Sign-in by a mailed code and by password, and registration. */
export function byEmail(service: Service, grant: Grant): void {
  const { app, store } = service;
  const passwords = store.collection<{ id: string; hash: string }>("passwords");
  const mailed = codes(service, "E-mail code");
  const authenticator = codes(service, "Authenticator code");

  function checkSecondStep(email: string, otp: string | undefined): void {
    if (!email.includes(SECOND_STEP_MARK)) return;
    if (!otp) {
      authenticator.issue(email);
      refuse(401, "Введите код из приложения-аутентификатора", { need2fa: true });
    }
    if (!authenticator.matches(email, otp)) refuse(401, "Неверный код из приложения", { need2fa: true });
    authenticator.spend(email);
  }

  app.post("/api/auth/code", async (c) => {
    mailed.issue(addressOf((await readJson(c, { email: is.string })).email));
    return c.json({ ok: true });
  });

  app.post("/api/auth/verify", async (c) => {
    const request = await readJson(c, { email: is.string, code: is.string, otp: optionalText });
    const email = addressOf(request.email);
    if (!mailed.matches(email, request.code.trim())) refuse(400, "Неверный код");
    checkSecondStep(email, request.otp);
    mailed.spend(email);
    return grant(c, enter(service, c, email));
  });

  app.post("/api/auth/password", async (c) => {
    const { mode, password, otp, code, ...request } = await readJson(c, {
      email: is.string,
      password: is.string,
      mode: is.oneOf("login", "register"),
      otp: optionalText,
      code: optionalText,
    });
    const email = addressOf(request.email);

    if (mode === "login") {
      if (passwords.get(email)?.hash !== hashOf(password, email)) refuse(401, "Неверная почта или пароль");
      checkSecondStep(email, otp);
      return grant(c, enter(service, c, email));
    }

    if (password.length < MIN_PASSWORD_LENGTH) refuse(400, "Пароль должен быть не короче 8 символов");
    if (passwords.get(email)) refuse(409, "Эта почта уже зарегистрирована - войдите с паролем");
    if (!code) {
      mailed.issue(email);
      return c.json({ needCode: true, email });
    }
    if (!mailed.matches(email, code)) refuse(400, "Неверный код");
    mailed.spend(email);
    passwords.add({ id: email, hash: hashOf(password, email) });
    return grant(c, enter(service, c, email));
  });
}
