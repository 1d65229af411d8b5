import { Hono } from "hono";
import { html } from "hono/html";
import { page } from "./layout.ts";

const GOODS = ["Чайник", "Кофемолка", "Тостер", "Чайный сервиз"];

/** A search form and a payment button. Each payment adds to `orders`. */
export function shop(orders: string[]): Hono {
  return new Hono()
    .get("/", (c) => {
      const query = c.req.query("q") ?? "";
      const found = GOODS.filter((name) => name.toLowerCase().includes(query.toLowerCase()));
      return c.html(
        page(
          "Магазин",
          html`<form action="/shop">
              <input name="q" placeholder="Поиск товаров" value="${query}" />
              <button>Найти</button>
            </form>
            <p>Найдено товаров: ${found.length}</p>
            <form action="/shop/orders" method="post">
              <select name="item" aria-label="Товар">${found.map((name) => html`<option>${name}</option>`)}</select>
              <button><span>Оплатить</span></button>
            </form>
            <p>Заказов: ${orders.length}</p>`,
        ),
      );
    })
    .post("/orders", async (c) => {
      orders.push(String((await c.req.parseBody()).item));
      return c.redirect("/shop/thanks", 303);
    })
    .get("/thanks", (c) =>
      c.html(page("Заказ оформлен", html`<p>Заказов: ${orders.length}</p><a href="/shop">В магазин</a>`)),
    );
}
