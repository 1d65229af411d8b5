export interface FieldDefinition {
  /** The key in the form's `fields`. */
  k: string;
  label: string;
  type: "text" | "textarea" | "select" | "number" | "money" | "date";
  /** The document needs this field. */
  req?: boolean;
  /** The value in a new form. */
  def?: string;
  /** The placeholder. */
  ph?: string;
  opts?: [value: string, label: string][];
}

export interface DocTemplate {
  id: string;
  label: string;
  short: string;
  roles: [first: string, second: string];
  /** The second side: a counterparty with requisites, a recipient or an addressee named in a field, or nobody. */
  other: "party" | "client" | "addressee" | "none";
  /** The user chooses which of the roles is ours. */
  swap?: boolean;
  items?: boolean;
  itemsRequired?: boolean;
  vat?: boolean;
  /** A model writes the text; otherwise the document is assembled from the form alone. */
  ai?: boolean;
  numbered?: boolean;
  /** The side in the first role must give its bank details. */
  bank?: boolean;
  prose?: boolean;
  law?: string;
  sections?: string[];
  fields: FieldDefinition[];
}

const PAYMENT_OPTIONS: FieldDefinition["opts"] = [
  ["prepay100", "Предоплата 100%"],
  ["prepay50", "Аванс 50%, остаток после"],
  ["postpay", "Оплата после сдачи"],
  ["monthly", "Ежемесячно"],
];

export const DocTemplates: [DocTemplate, ...DocTemplate[]] = [
  {
    id: "services",
    label: "Договор оказания услуг",
    short: "Исполнитель оказывает услуги, заказчик платит",
    roles: ["Исполнитель", "Заказчик"],
    other: "party",
    swap: true,
    items: true,
    vat: true,
    ai: true,
    numbered: true,
    law: "глава 39 ГК РФ (ст. 779-783)",
    sections: [
      "Предмет договора",
      "Права и обязанности сторон",
      "Стоимость услуг и порядок расчётов",
      "Порядок сдачи и приёмки услуг",
      "Ответственность сторон",
      "Конфиденциальность",
      "Обстоятельства непреодолимой силы",
      "Разрешение споров",
      "Срок действия и расторжение договора",
      "Заключительные положения",
    ],
    fields: [
      {
        k: "subject",
        label: "Какие услуги",
        type: "textarea",
        req: true,
        ph: "Например: настройка и ведение рекламы в Яндекс Директе, ежемесячный отчёт",
      },
      { k: "term", label: "Срок оказания", type: "text", ph: "до 31.12.2026 или «в течение 30 дней с даты оплаты»" },
      { k: "payment", label: "Оплата", type: "select", def: "prepay50", opts: PAYMENT_OPTIONS },
      { k: "pay_days", label: "Срок оплаты, рабочих дней", type: "number", def: "5" },
      {
        k: "extra",
        label: "Особые условия",
        type: "textarea",
        ph: "Необязательно: неустойка, гарантия, кто платит за расходники и т. п.",
      },
    ],
  },
  {
    id: "supply",
    label: "Договор поставки",
    short: "Поставщик передаёт товар, покупатель платит",
    roles: ["Поставщик", "Покупатель"],
    other: "party",
    swap: true,
    items: true,
    itemsRequired: true,
    vat: true,
    ai: true,
    numbered: true,
    law: "§ 3 главы 30 ГК РФ (ст. 506-524)",
    sections: [
      "Предмет договора",
      "Количество, ассортимент и качество товара",
      "Сроки и порядок поставки",
      "Цена товара и порядок расчётов",
      "Приёмка товара",
      "Гарантийные обязательства",
      "Ответственность сторон",
      "Обстоятельства непреодолимой силы",
      "Разрешение споров",
      "Срок действия договора",
      "Заключительные положения",
    ],
    fields: [
      { k: "delivery_term", label: "Срок поставки", type: "text", ph: "в течение 10 рабочих дней с даты оплаты" },
      {
        k: "delivery_place",
        label: "Место поставки",
        type: "text",
        ph: "склад покупателя: г. Москва, ул. Складская, 1",
      },
      {
        k: "delivery_by",
        label: "Доставка",
        type: "select",
        def: "supplier",
        opts: [
          ["supplier", "Силами поставщика"],
          ["pickup", "Самовывоз покупателем"],
        ],
      },
      { k: "payment", label: "Оплата", type: "select", def: "prepay100", opts: PAYMENT_OPTIONS },
      { k: "pay_days", label: "Срок оплаты, рабочих дней", type: "number", def: "5" },
      { k: "warranty", label: "Гарантия", type: "text", ph: "12 месяцев с даты поставки" },
      { k: "extra", label: "Особые условия", type: "textarea" },
    ],
  },
  {
    id: "lease",
    label: "Договор аренды",
    short: "Помещение, квартира, оборудование или машина",
    roles: ["Арендодатель", "Арендатор"],
    other: "party",
    swap: true,
    vat: true,
    ai: true,
    numbered: true,
    law: "глава 34 ГК РФ (ст. 606-625; для зданий и помещений - ст. 650-655)",
    sections: [
      "Предмет договора",
      "Срок аренды",
      "Арендная плата и порядок расчётов",
      "Обеспечительный платёж",
      "Права и обязанности арендодателя",
      "Права и обязанности арендатора",
      "Передача и возврат имущества",
      "Ответственность сторон",
      "Изменение и расторжение договора",
      "Разрешение споров",
      "Заключительные положения",
    ],
    fields: [
      {
        k: "object",
        label: "Что сдаётся",
        type: "textarea",
        req: true,
        ph: "Нежилое помещение площадью 45 кв. м, 2 этаж, кадастровый номер…",
      },
      { k: "address", label: "Адрес объекта", type: "text" },
      { k: "purpose", label: "Назначение", type: "text", ph: "под офис" },
      { k: "rent", label: "Арендная плата в месяц", type: "money", req: true },
      { k: "deposit", label: "Обеспечительный платёж", type: "money" },
      { k: "start", label: "Начало аренды", type: "date" },
      { k: "term", label: "Срок аренды", type: "text", def: "11 месяцев" },
      { k: "pay_day", label: "Оплата до какого числа месяца", type: "number", def: "5" },
      {
        k: "utilities",
        label: "Коммунальные платежи",
        type: "select",
        def: "included",
        opts: [
          ["included", "Включены в арендную плату"],
          ["separate", "Оплачиваются отдельно по счётчикам"],
        ],
      },
      { k: "extra", label: "Особые условия", type: "textarea" },
    ],
  },
  {
    id: "offer",
    label: "Коммерческое предложение",
    short: "Предложение клиенту с ценами и условиями",
    roles: ["", "Клиент"],
    other: "client",
    items: true,
    vat: true,
    ai: true,
    prose: true,
    sections: ["Вступление", "Что мы предлагаем", "Почему мы", "Стоимость", "Условия и сроки", "Следующий шаг"],
    fields: [
      { k: "client", label: "Кому", type: "text", ph: "ООО «Вектор», Анне Смирновой" },
      {
        k: "about",
        label: "Что предлагаете",
        type: "textarea",
        req: true,
        ph: "Разработка сайта-каталога на 30 страниц с корзиной и оплатой",
      },
      {
        k: "advantages",
        label: "Почему вы",
        type: "textarea",
        ph: "8 лет на рынке, 120 сайтов, поддержка 3 месяца бесплатно",
      },
      { k: "terms", label: "Сроки и условия", type: "text", ph: "запуск за 4 недели, оплата 50/50" },
      { k: "valid_until", label: "Предложение действует до", type: "date" },
      { k: "contact", label: "Контакт для связи", type: "text", ph: "+7 900 000-00-00, anna@example.com" },
    ],
  },
  {
    id: "invoice",
    label: "Счёт на оплату",
    short: "С банковскими реквизитами и суммой прописью",
    roles: ["Поставщик", "Покупатель"],
    other: "party",
    items: true,
    itemsRequired: true,
    vat: true,
    bank: true,
    fields: [
      { k: "basis", label: "Основание", type: "text", ph: "Договор № 12 от 01.10.2026" },
      { k: "due", label: "Оплатить до", type: "date" },
      { k: "comment", label: "Комментарий", type: "text", ph: "Необязательно" },
    ],
  },
  {
    id: "act",
    label: "Акт выполненных работ",
    short: "Акт оказанных услуг для закрытия периода",
    roles: ["Исполнитель", "Заказчик"],
    other: "party",
    items: true,
    itemsRequired: true,
    vat: true,
    fields: [
      { k: "basis", label: "Основание", type: "text", ph: "Договор № 12 от 01.10.2026" },
      { k: "period", label: "Период", type: "text", ph: "октябрь 2026" },
    ],
  },
  {
    id: "poa",
    label: "Доверенность",
    short: "Представитель действует от вашего имени",
    roles: ["Доверитель", "Представитель"],
    other: "none",
    ai: true,
    numbered: true,
    law: "ст. 185-189 ГК РФ",
    sections: ["Полномочия"],
    fields: [
      { k: "rep_name", label: "Представитель (ФИО полностью)", type: "text", req: true },
      {
        k: "rep_passport",
        label: "Паспорт представителя",
        type: "text",
        ph: "серия 4500 № 123456, выдан ГУ МВД России по г. Москве 01.02.2020, код 770-001",
      },
      { k: "rep_address", label: "Адрес регистрации представителя", type: "text" },
      {
        k: "powers",
        label: "Что может делать",
        type: "textarea",
        req: true,
        ph: "Получать товар у транспортных компаний и подписывать накладные",
      },
      { k: "valid_until", label: "Действует до", type: "date", req: true },
      {
        k: "delegate",
        label: "Передоверие",
        type: "select",
        def: "no",
        opts: [
          ["no", "Без права передоверия"],
          ["yes", "С правом передоверия"],
        ],
      },
    ],
  },
  {
    id: "claim",
    label: "Претензия",
    short: "Досудебное требование контрагенту",
    roles: ["Отправитель", "Адресат"],
    other: "party",
    ai: true,
    prose: true,
    law: "ст. 309, 310, 330, 393, 395 ГК РФ; ч. 5 ст. 4 АПК РФ (досудебный порядок)",
    sections: ["Обстоятельства", "Нарушение", "Требование", "Последствия неисполнения"],
    fields: [
      { k: "contract", label: "Договор", type: "text", ph: "Договор поставки № 15 от 01.09.2026" },
      {
        k: "violation",
        label: "Что нарушено",
        type: "textarea",
        req: true,
        ph: "Товар оплачен 05.09.2026, срок поставки - 20.09.2026, товар не поставлен",
      },
      {
        k: "demand",
        label: "Что требуете",
        type: "textarea",
        req: true,
        ph: "Вернуть предоплату и выплатить неустойку",
      },
      { k: "amount", label: "Сумма требования", type: "money" },
      { k: "deadline_days", label: "Срок ответа, дней", type: "number", def: "10" },
      { k: "attachments", label: "Приложения", type: "textarea", ph: "Копия договора; копия платёжного поручения" },
    ],
  },
  {
    id: "statement",
    label: "Заявление",
    short: "В организацию, госорган или работодателю",
    roles: ["Заявитель", "Адресат"],
    other: "addressee",
    ai: true,
    prose: true,
    sections: ["Текст заявления"],
    fields: [
      { k: "to", label: "Кому", type: "textarea", req: true, ph: "Генеральному директору ООО «Ромашка» Петрову П. П." },
      { k: "subject", label: "О чём", type: "text", req: true, ph: "о возврате денежных средств" },
      {
        k: "request",
        label: "Суть просьбы",
        type: "textarea",
        req: true,
        ph: "Прошу вернуть 15 000 ₽ за неоказанные услуги по договору № 7…",
      },
      { k: "attachments", label: "Приложения", type: "textarea" },
    ],
  },
];

export const findTemplate = (id: string): DocTemplate | undefined =>
  DocTemplates.find((template) => template.id === id);

/** A kind that only a newer version knows is shown as the first one, the most general. */
export const templateOf = (id: string): DocTemplate => findTemplate(id) ?? DocTemplates[0];
