import type { Context } from "hono";
import { getCookie, setCookie } from "hono/cookie";
import { type Account, bearerToken, newId, readJson, refuse, type Service } from "../core/index.ts";

const COOKIE = "qorn_s";

/** Answers a successful sign-in with the cookie that `/api/auth/token` takes, once, for a token. */
export type Grant = (c: Context, account: Account) => Response;

export function sessions({ app, accounts }: Service): Grant {
  const granted = new Map<string, Account>();

  const grant: Grant = (c, account) => {
    // The colon is there to be percent-encoded, as parts of the real cookie are.
    const cookie = `s:${newId()}`;
    granted.set(cookie, account);
    setCookie(c, COOKIE, cookie, { httpOnly: true, secure: true, maxAge: 60 });
    return c.json({ ok: true });
  };

  app.get("/api/auth/token", (c) => {
    const cookie = bearerToken(c) ?? getCookie(c, COOKIE) ?? "";
    const user = granted.get(cookie) ?? refuse(401, "Вход не подтверждён - попробуйте ещё раз");
    granted.delete(cookie);
    return c.json({ token: accounts.signIn(user), user });
  });

  app.post("/api/billing/checkout", async (c) => {
    await readJson(c, {});
    return grant(c, accounts.find(c) ?? accounts.create({ name: "", email: null, guest: true }));
  });

  app.post("/api/auth/logout", (c) => {
    accounts.revoke(bearerToken(c) ?? "");
    return c.json({ ok: true });
  });

  return grant;
}
