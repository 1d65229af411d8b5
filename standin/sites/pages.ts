// The one site that the stand-in knows how to make, and the sections that it can add.
import type { SiteFiles } from "./files.ts";

/** Stands in a picture's `src` until it is drawn. */
export const UNDRAWN = "data:image/gif;base64,R0lGODlhAQABAAAAACH5BAEKAAEALAAAAAABAAEAAAICTAEAOw==";

const page = (title: string, main: string) => `<!DOCTYPE html>
<html lang="ru">
<head>
  <meta charset="utf-8">
  <meta name="viewport" content="width=device-width, initial-scale=1">
  <title>${title}</title>
  <link rel="stylesheet" href="style.css">
  <script defer src="app.js"></script>
</head>
<body>
  <header>
    <b class="name">Кофейня «Зерно»</b>
    <nav><a href="index.html">Главная</a> <a href="menu.html">Меню</a> <a href="#contacts">Контакты</a></nav>
  </header>
  <main>${main}
  </main>
  <footer id="contacts">
    <a class="phone" href="tel:+70000000000">+7 000 000-00-00</a>
    <span class="address">Город, улица, дом</span>
    <span class="hours">Ежедневно 8:00-22:00</span>
    <span id="year"></span>
  </footer>
</body>
</html>`;

const HOME = `
    <section class="hero">
      <div>
        <h1>Кофе, ради которого стоит встать пораньше</h1>
        <p class="lead">Обжариваем зерно <strong>каждое утро</strong> и печём круассаны сами.</p>
        <a class="button" href="menu.html">Посмотреть меню</a>
      </div>
      <img id="hall" src="${UNDRAWN}" data-gen="уютный зал кофейни" data-ratio="4:3" alt="Зал">
    </section>
    <section class="hero">
      <img id="terrace" src="${UNDRAWN}" data-gen="летняя веранда" data-ratio="16:9" alt="Веранда">
      <div>
        <h2>Летняя веранда</h2>
        <p class="note">Открыта с мая по сентябрь. Можно с собакой.</p>
      </div>
    </section>`;

const card = (name: string, price: string) => `<div class="card"><h3>${name}</h3><p>${price}</p></div>`;

const MENU = `
    <section>
      <h1>Меню</h1>
      <div class="cards">
        ${card("Эспрессо", "180 ₽")}
        ${card("Капучино", "260 ₽")}
        ${card("Круассан", "210 ₽")}
      </div>
    </section>`;

const STYLE = `body { margin: 0; background: #fbf8f3; color: #26201a; font: 17px/1.5 system-ui, sans-serif; }
h1, h2, h3 { margin: 0 0 12px; font-family: Georgia, serif; line-height: 1.15; }
a { color: inherit; }
header, footer { display: flex; flex-wrap: wrap; justify-content: space-between; gap: 12px 24px; padding: 20px 5vw; }
nav { display: flex; gap: 18px; }
nav a { text-decoration: none; }
footer { background: #efe7db; color: #75695c; }
section { padding: 36px 5vw; }
img { width: 100%; height: auto; border-radius: 18px; background: #efe7db; }
.hero, .cards { display: grid; grid-template-columns: repeat(auto-fit, minmax(220px, 1fr)); align-items: center; gap: 28px; }
.card { padding: 20px; border-radius: 14px; background: #efe7db; }
.button, button { display: inline-block; padding: 12px 22px; border: 0; border-radius: 999px; background: #9a5b2e; color: #ffffff; font: inherit; text-decoration: none; }
form { display: grid; gap: 10px; max-width: 360px; }
input { padding: 10px; font: inherit; }`;

const SCRIPT = `document.getElementById("year").textContent = "© " + new Date().getFullYear();`;

export const firstSite = (): SiteFiles =>
  new Map([
    ["index.html", page("Кофейня «Зерно»", HOME)],
    ["menu.html", page("Меню", MENU)],
    ["style.css", STYLE],
    ["app.js", SCRIPT],
  ]);

const LEAD_FORM = `<form data-qorn-lead data-success="Спасибо! Скоро свяжемся с вами">
        <input name="name" placeholder="Имя">
        <input name="phone" type="tel" placeholder="Телефон" required>
        <input name="message" placeholder="Комментарий">
        <button type="submit">Отправить заявку</button>
      </form>`;

const SECTIONS: [words: RegExp, title: string, body: string][] = [
  [/форму заявки/i, "Оставьте заявку", LEAD_FORM],
  [/отзыв/i, "Отзывы", `<div class="cards">${card("Анна", "★★★★★")}${card("Игорь", "★★★★☆")}</div>`],
  [/галере/i, "Галерея", `<div class="cards">${card("Зал", "Утро")}${card("Веранда", "Вечер")}</div>`],
  [/вопрос/i, "Вопросы и ответы", "<details><summary>Есть ли Wi-Fi?</summary><p>Да, без пароля.</p></details>"],
];

export const asText = (text: string) => text.replace(/[<&`"]/g, (sign) => `&#${sign.charCodeAt(0)};`);

/** The section that a request asks for; any other request is quoted in one. */
export function sectionFor(request: string, photos: string[]): string {
  const [, title = "Новый раздел", body = `<p>${asText(request)}</p>`] =
    SECTIONS.find(([words]) => words.test(request)) ?? [];
  const pictures = photos.map((name) => `<img src="${name}" alt="">`).join("");
  return `  <section>\n      <h2>${title}</h2>\n      ${body}${pictures}\n    </section>\n  `;
}
