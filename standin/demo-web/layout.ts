import { html } from "hono/html";

export type Markup = ReturnType<typeof html>;

export function page(title: string, body: Markup): Markup {
  return html`<!doctype html>
    <html lang="ru">
      <meta charset="utf-8" />
      <title>${title}</title>
      <style>
        body { margin: 24px; font: 15px/1.5 sans-serif; color: #1f2430; background: #fff; }
        h1 { margin: 0 0 12px; font-size: 22px; }
        form, nav { display: flex; flex-wrap: wrap; gap: 8px 12px; align-items: center; margin: 12px 0; }
        input, select, textarea, button { padding: 6px 10px; font: inherit; }
      </style>
      <h1>${title}</h1>
      ${body}
    </html>`;
}
