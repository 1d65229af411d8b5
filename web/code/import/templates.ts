export const STARTER_TEMPLATES = [
  {
    title: "Лендинг",
    subtitle: "HTML, CSS, JS",
    prompt:
      "Сделай одностраничный сайт-лендинг для кофейни «Утро»: шапка, меню с ценами, отзывы, контакты и карта. Адаптивный, без фреймворков: index.html, style.css, script.js.",
  },
  {
    title: "Telegram-бот",
    subtitle: "Python, aiogram",
    prompt:
      "Напиши Telegram-бота на Python (aiogram 3): /start с кнопками, приём заявки (имя, телефон) и пересылка её админу. Конфиг через .env, инструкция по запуску.",
  },
  {
    title: "Парсер сайтов",
    subtitle: "Python, CSV",
    prompt:
      "Напиши скрипт на Python, который собирает заголовки и ссылки статей с сайта по списку адресов и сохраняет их в CSV. С повторами при ошибках и паузой между запросами.",
  },
  {
    title: "REST API",
    subtitle: "Node.js, TypeScript",
    prompt:
      "Сделай REST API на Node.js (Express + TypeScript) для списка задач: CRUD, валидация, хранение в SQLite, README с примерами запросов curl.",
  },
  {
    title: "Игра «Змейка»",
    subtitle: "в браузере",
    prompt:
      "Сделай простую игру «Змейка» в браузере: index.html, style.css, script.js, управление стрелками и свайпами, счёт и рекорд в localStorage.",
  },
  {
    title: "Разбор кода",
    subtitle: "архитектура и слабые места",
    prompt:
      "Я загружу файлы проекта. Разбери архитектуру: что за что отвечает, слабые места и что улучшить в первую очередь.",
  },
];
