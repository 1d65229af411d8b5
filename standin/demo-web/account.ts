import { Hono } from "hono";
import { getCookie, setCookie } from "hono/cookie";
import { html } from "hono/html";
import { page } from "./layout.ts";

const MONTH_SECONDS = 30 * 24 * 3600;

/** Any name signs in with any password, and a lasting cookie remembers it. */
export function account(): Hono {
  return new Hono()
    .get("/", (c) => {
      const name = getCookie(c, "visitor");
      if (name) return c.html(page("Личный кабинет", html`<p>Вы вошли как ${name}</p>`));
      return c.html(
        page(
          "Вход",
          html`<form action="/account" method="post">
            <input name="login" placeholder="Логин" required autofocus />
            <input name="password" type="password" placeholder="Пароль" required />
            <button>Войти</button>
          </form>`,
        ),
      );
    })
    .post("/", async (c) => {
      setCookie(c, "visitor", String((await c.req.parseBody()).login), { maxAge: MONTH_SECONDS, httpOnly: true });
      return c.redirect("/account", 303);
    });
}
