import { html } from "hono/html";
import { page } from "./layout.ts";

export const HOME = page(
  "Учебные сайты",
  html`<nav>
    <a href="/shop">Магазин</a>
    <a href="/account">Личный кабинет</a>
    <a href="/card">Оплата картой</a>
    <a href="/long">Длинная страница</a>
    <a href="/slow">Медленная страница</a>
  </nav>`,
);

export const CARD = page(
  "Оплата картой",
  html`<form>
    <input name="holder" placeholder="Имя владельца" />
    <input name="pan" placeholder="НОМЕР КАРТЫ" value="4111111111111111" />
    <input name="until" placeholder="Срок" autocomplete="cc-exp" value="12/31" />
    <input name="cvv" aria-label="Три цифры" value="987" />
    <input name="word" aria-label="Кодовое слово" type="password" value="сезам" />
  </form>`,
);

export const LONG = page(
  "Длинная страница",
  html`${Array.from(
    { length: 400 },
    (_, index) => html`<p><a href="#${index + 1}">Глава ${index + 1}</a> рассказывает о том, что было дальше.</p>`,
  )}`,
);

export const SLOW = page("Медленная страница", html`<p>Наконец загрузилась.</p>`);
