export const BIZ_FIELDS = [
  { key: "name", label: "Название", placeholder: "Студия «Лотос»" },
  { key: "phone", label: "Телефон", placeholder: "+7 900 000-00-00" },
  { key: "whatsapp", label: "WhatsApp", placeholder: "+7 900 000-00-00" },
  { key: "telegram", label: "Telegram", placeholder: "@lotos_studio" },
  { key: "email", label: "Почта", placeholder: "lotos@example.ru" },
  { key: "address", label: "Адрес", placeholder: "Москва, ул. Тверская, 1", wide: true },
  { key: "hours", label: "Часы работы", placeholder: "Пн-Пт 10:00-20:00, Сб 11:00-18:00", wide: true },
  { key: "vk", label: "ВКонтакте", placeholder: "vk.com/lotos_studio" },
  { key: "site", label: "Сайт", placeholder: "lotos.example.ru" },
  { key: "inn", label: "ИНН или ОГРНИП", placeholder: "770000000000" },
];

export const PLACE_BIZ_PROMPT =
  'Расставь на сайте данные из карточки бизнеса (они в подсказке): телефон, почту, адрес, часы работы, мессенджеры и соцсети - везде, где сейчас заглушки. Пометь эти места разметкой data-biz и data-biz-href. Если в карточке есть услуги - сделай раздел с ценами: контейнер data-biz-list="services", одинаковые карточки data-biz-item с полями data-biz-f="name", "price", "note". Внешний вид остального не меняй.';
