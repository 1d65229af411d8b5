import { SLIDE_COUNT, SLIDE_MODELS, SLIDE_STYLES, SLIDE_THEMES } from "../../web/documents/slides/options.ts";
import { is, readJson, refuse, type Service } from "../core/index.ts";
import { pptx } from "../samples/index.ts";

const CANNED = [
  { layout: "bullets", title: "Зачем это нужно", bullets: ["Какую задачу решаем", "Для кого", "Почему сейчас"] },
  { layout: "two", title: "Сейчас и после", bullets: ["Вручную и долго", "Само и вовремя"] },
  { layout: "section", title: "План действий", bullets: [] },
  { layout: "quote", title: "Главная мысль", bullets: ["Этот слайд - заготовка тестового сервера"] },
];

/** The same order always gives the same presentation. */
export function presentationFor(order: { topic: string; details: string; count: number; theme: string }) {
  const title = order.topic.trim().slice(0, 100);
  const opening = { layout: "title", title, bullets: order.details ? [order.details] : [], notes: "Представьтесь." };
  const slides = [opening, ...CANNED, ...CANNED, ...CANNED, ...CANNED].slice(0, order.count);
  const palette = SLIDE_THEMES.find(({ id }) => id === order.theme) ?? refuse(400, "Такого оформления нет");
  const file = pptx(
    slides.map((slide) => [slide.title, ...slide.bullets]),
    palette,
  );
  return { title, slides, file: file.toString("base64") };
}

export function slides({ app, accounts, clock }: Service): void {
  app.post("/api/tools/slides", async (c) => {
    accounts.require(c);
    const order = await readJson(c, {
      topic: is.string,
      details: is.string,
      count: is.number,
      style: is.oneOf(...SLIDE_STYLES.map(([id]) => id)),
      theme: is.string,
      model: is.optional(is.oneOf(...SLIDE_MODELS)),
    });
    if (order.topic.trim().length < 3) refuse(400, "Напишите тему презентации");
    if (order.count < SLIDE_COUNT.min || order.count > SLIDE_COUNT.max) refuse(400, "Столько слайдов не собрать");
    await clock.step("slides.make", 2500);
    return c.json(presentationFor(order));
  });
}
