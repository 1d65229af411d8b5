// Finished products, large enough for the chat to show as results. Each shows the wish that it was changed by.

export function fenced(language: string, ...lines: string[]): string {
  return [`\`\`\`${language}`, ...lines, "```"].join("\n");
}

function page(wish?: string): string {
  const [paper, ink] = wish ? ["#17212b", "#f4efe6"] : ["#fbf6ec", "#2b2118"];
  return fenced(
    "html",
    "<!doctype html>",
    '<html lang="ru">',
    '<head><meta charset="utf-8"><title>Кофейня у моря</title>',
    "<style>",
    `  body { margin: 0; background: ${paper}; color: ${ink}; font: 16px/1.5 sans-serif; text-align: center; }`,
    "  section { display: grid; place-content: center; place-items: center; min-height: 100vh; padding: 0 24px; }",
    "  button { padding: 12px 24px; border: 0; border-radius: 24px; background: #e9a23b; font: inherit; }",
    "  a { margin-top: 16px; color: inherit; }",
    "</style></head>",
    "<body>",
    "  <section>",
    "    <h1>Кофейня у моря</h1>",
    `    <p>${wish ?? "Свежая обжарка и вид на залив, каждый день с восьми"}</p>`,
    "    <button onclick=\"this.textContent = 'Ждём вас!'\">Забронировать столик</button>",
    '    <a href="#menu">Меню</a>',
    "  </section>",
    '  <section id="menu"><h2>Меню</h2><p>Эспрессо, капучино и раф с морской солью</p></section>',
    "</body>",
    "</html>",
  );
}

function drawing(wish?: string): string {
  return fenced(
    "svg",
    '<svg xmlns="http://www.w3.org/2000/svg" width="480" height="320" viewBox="0 0 480 320">',
    "  <title>Парусник</title>",
    `  <rect width="480" height="320" fill="${wish ? "#ffd2a1" : "#d6eeff"}"/>`,
    '  <circle cx="380" cy="80" r="36" fill="#ffb938"/>',
    '  <path d="M236 60v140h-90zM246 90v110h64z" fill="#fff"/>',
    '  <path d="M140 208h190l-30 36h-130z" fill="#b4532a"/>',
    '  <path d="M0 240q60-20 120 0t120 0 120 0 120 0v80h-480z" fill="#2c7fb8"/>',
    `  <text x="240" y="296" text-anchor="middle" font-family="sans-serif" fill="#fff">${wish ?? "Попутного ветра"}</text>`,
    "</svg>",
  );
}

function program(wish?: string): string {
  return fenced(
    "python",
    `# ${wish ?? "Самые частые слова в файле"}`,
    "import re",
    "import sys",
    "from collections import Counter",
    "from pathlib import Path",
    "",
    "",
    "def count_words(path: Path) -> Counter:",
    '    text = path.read_text(encoding="utf-8").lower()',
    '    return Counter(re.findall(r"[а-яёa-z]+", text))',
    "",
    "",
    'if __name__ == "__main__":',
    "    counts = count_words(Path(sys.argv[1]))",
    "    for word, count in counts.most_common(10):",
    '        print(f"{count:>6}  {word}")',
  );
}

function article(wish?: string): string {
  return [
    "# Как открыть кофейню",
    ...(wish ? [`> ${wish}`] : []),
    "## Место",
    "Начните с улицы, а не с меню. Постойте у будущего входа утром, в обед и вечером и посчитайте прохожих: заглянут двое-трое из сотни. Проверьте, хватит ли помещению электрической мощности и разрешит ли собственник повесить вывеску. Договор аренды подписывайте только с каникулами на время ремонта.",
    "## Деньги",
    "Сложите аренду, зарплаты и налоги и разделите на прибыль с одной чашки: столько чашек нужно продавать, чтобы выйти в ноль. Кофемашину на первый год разумно взять в аренду у обжарщика. Отложите запас на три месяца работы, потому что постоянные гости появляются не сразу, а платежи приходят вовремя.",
    "## Люди",
    "Гости возвращаются к бариста, который помнит их заказ. Нанимайте за приветливость, а варить кофе научите за две недели. Запишите рецепты в граммах и секундах, чтобы вкус не зависел от смены, и раз в неделю пробуйте напитки всей командой. Первые месяцы стойте за стойкой сами.",
    "## Открытие",
    "Неделю поработайте без объявлений, для друзей и соседей: за это время найдутся все узкие места. Затем добавьте кофейню на карты, позовите жителей ближайших домов и угостите их. Отвечайте на каждый отзыв в тот же день и не расширяйте меню, пока не научитесь готовить короткое без ошибок.",
  ].join("\n\n");
}

const PRICES = { Эспрессо: 150, Американо: 180, Капучино: 240, Латте: 260, Раф: 290, Какао: 220, Матча: 310, Чай: 160 };

function priceList(wish?: string): string {
  const rows = Object.entries(PRICES).map(([drink, price]) => `| ${drink} | ${price} | ${price + 60} |`);
  const table = ["| Напиток | Малый, ₽ | Большой, ₽ |", "| --- | ---: | ---: |", ...(wish ? rows.reverse() : rows)];
  return `### Цены кофейни\n\n${table.join("\n")}`;
}

/** By the word that the result panel uses for each in a request for a change. */
export const WORKS = { страница: page, рисунок: drawing, код: program, документ: article, таблица: priceList };

/** The new version that the question asks for, if it came from the result panel. */
export function changedWork(question: string): string | undefined {
  const [, kind, wish = ""] = /^Измени «.*?» \((.+?)\): (.*)/s.exec(question) ?? [];
  const work = Object.entries(WORKS).find(([word]) => word === kind)?.[1];
  return work?.(wish.slice(0, 60).replace(/[<>&`\n]/g, " "));
}
