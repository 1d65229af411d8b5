const EMAIL = { key: "email", label: "Почта", placeholder: "ivanov@example.ru", hint: "на неё придут письма о домене" };

export type RegistrantKind = "person" | "org";

export const REGISTRANT_KINDS = [
  ["person", "Физическое лицо"],
  ["org", "Организация или ИП"],
] as const;

export const REGISTRANT_FIELDS: Record<
  RegistrantKind,
  { key: string; label: string; placeholder: string; hint?: string }[]
> = {
  person: [
    { key: "name", label: "ФИО полностью", placeholder: "Иванов Иван Иванович" },
    { key: "birth", label: "Дата рождения", placeholder: "ДД.ММ.ГГГГ" },
    {
      key: "passport",
      label: "Паспорт",
      placeholder: "4500 123456, выдан ОВД Тверского р-на г. Москвы 01.01.2010",
      hint: "серия и номер, кем и когда выдан",
    },
    { key: "address", label: "Почтовый адрес", placeholder: "101000, г. Москва, ул. Тверская, д. 1, кв. 1" },
    { key: "phone", label: "Телефон", placeholder: "+7 900 123-45-67" },
    EMAIL,
  ],
  org: [
    { key: "org", label: "Полное название", placeholder: "ООО «Ромашка» или ИП Иванов Иван Иванович" },
    { key: "inn", label: "ИНН", placeholder: "10 или 12 цифр" },
    { key: "kpp", label: "КПП", placeholder: "9 цифр, у ИП - пусто" },
    { key: "legalAddress", label: "Юридический адрес", placeholder: "101000, г. Москва, ул. Тверская, д. 1" },
    { key: "address", label: "Почтовый адрес", placeholder: "если отличается от юридического" },
    { key: "phone", label: "Телефон", placeholder: "+7 900 123-45-67" },
    EMAIL,
  ],
};
