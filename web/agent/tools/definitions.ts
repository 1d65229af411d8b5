// What the model is offered. It reads these descriptions, so their wording is part of the behaviour.

const parameter = (type: "string" | "number" | "boolean") => (description: string) => ({ type, description });
const string = parameter("string");
const number = parameter("number");
const boolean = parameter("boolean");

const tool = (name: string, description: string, properties: object = {}, required: string[] = []) => ({
  name,
  description,
  input_schema: { type: "object", properties, required },
});

export const AGENT_TOOLS = [
  tool(
    "browser_open",
    "Открыть адрес в браузере (http или https). Без протокола - https://. Дождётся загрузки страницы. Открывает в текущей вкладке; new_tab - в новой (прежняя страница останется у человека).",
    { url: string("Адрес страницы"), new_tab: boolean("Открыть в новой вкладке") },
    ["url"],
  ),
  tool(
    "browser_read",
    "Прочитать открытую страницу: адрес, заголовок, текст и список элементов, с которыми можно работать, с номерами [id]. Читай заново после каждого перехода или изменения страницы.",
    { max_chars: number("Сколько знаков текста страницы вернуть, 1000-30000 (по умолчанию 12000)") },
  ),
  tool(
    "browser_click",
    "Нажать на элемент: по номеру из browser_read (target) или по координатам x, y на последнем снимке browser_screenshot. Оплата, покупка, отправка форм и сообщений - только с подтверждением человека.",
    {
      target: string("Номер элемента из browser_read, например 12"),
      x: number("Координата x на снимке экрана"),
      y: number("Координата y на снимке экрана"),
      label: string("Что нажимаешь: подпись кнопки или ссылки (для журнала и проверки безопасности)"),
    },
    ["label"],
  ),
  tool(
    "browser_type",
    "Ввести текст в поле по номеру из browser_read. Пароли, коды и данные карт агент не вводит - их вводит человек.",
    {
      target: string("Номер поля из browser_read"),
      text: string("Текст"),
      label: string("Что за поле: подпись или подсказка"),
      submit: boolean("Нажать Enter и отправить форму после ввода (спросит человека)"),
      append: boolean("Дописать к уже введённому, а не заменить"),
    },
    ["target", "text", "label"],
  ),
  tool("browser_scroll", "Прокрутить страницу или область.", {
    direction: { ...string("Куда"), enum: ["down", "up", "top", "bottom"] },
    amount: number("На сколько экранов (0.2-5, по умолчанию 0.8)"),
    target: string("Номер прокручиваемой области (необязательно)"),
  }),
  tool(
    "browser_screenshot",
    "Снимок видимой части страницы (JPEG). Нужен, когда важны вёрстка, картинки или элемент не нашёлся в списке. Координаты на снимке - для browser_click.",
  ),
  tool("browser_back", "Назад на предыдущую страницу."),
  tool("browser_wait", "Подождать загрузку страницы или появление текста на ней (до 15 секунд).", {
    ms: number("Сколько ждать, мс (по умолчанию 3000)"),
    text: string("Дождаться появления этого текста (необязательно)"),
  }),
];
