export const PAGE = new Map([
  [
    "index.html",
    `<!doctype html>
<html lang="ru">
<head>
  <meta charset="utf-8">
  <title>Счётчик</title>
  <link rel="stylesheet" href="style.css">
</head>
<body>
  <h1>Счётчик чашек</h1>
  <button id="cups">0</button>
  <script src="./script.js"></script>
</body>
</html>`,
  ],
  ["style.css", "body {\n  font-family: sans-serif;\n  text-align: center;\n}\n\nbutton {\n  font-size: 24px;\n}"],
  [
    "script.js",
    `const cups = document.getElementById("cups");

cups.addEventListener("click", () => {
  cups.textContent = Number(cups.textContent) + 1;
});

console.log("Страница готова", { cups: 0 });`,
  ],
]);

export const PYTHON = new Map([
  [
    "app/main.py",
    `import csv

from prices import total

with open("orders.csv") as orders:
    print("Выручка:", total(csv.DictReader(orders)))`,
  ],
  ["app/prices.py", `def total(rows):\n    return sum(int(row["price"]) for row in rows)`],
  ["app/orders.csv", "drink,price\nэспрессо,150\nлатте,250"],
]);

export const REPOSITORY = new Map([
  ["README.md", "# Кофейня\n\nЗаготовленный репозиторий: страница, скрипты и отчёт на Python."],
  ...PAGE,
  ...PYTHON,
  ["tools/endless.js", `for (let turn = 1; ; turn++) console.log("Круг", turn);`],
  ["tools/report.js", `const prices = [150, 250];\nconsole.log("Средний чек:", (prices[0] + prices[1]) / 2);`],
]);
