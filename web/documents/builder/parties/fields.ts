import type { PartyField, PartyKind } from "../rules/types";

export interface EditorField {
  k: PartyField;
  label: string;
  ph?: string;
  /** The kinds of party that have it; without this, all. */
  kinds?: PartyKind[];
  numeric?: boolean;
  /** Spans the whole row. */
  full?: boolean;
}

export const PARTY_FIELDS: EditorField[] = [
  { k: "name", label: "Название", ph: "Ромашка - без «ООО» и кавычек", kinds: ["ooo"], full: true },
  { k: "name", label: "ФИО полностью", ph: "Иванов Иван Иванович", kinds: ["ip", "self", "person"], full: true },
  { k: "inn", label: "ИНН", ph: "10 или 12 цифр", numeric: true },
  { k: "kpp", label: "КПП", kinds: ["ooo"], numeric: true },
  { k: "ogrn", label: "ОГРН", kinds: ["ooo"], numeric: true },
  { k: "ogrn", label: "ОГРНИП", kinds: ["ip"], numeric: true },
  { k: "passport", label: "Паспорт", ph: "серия, номер, кем и когда выдан", kinds: ["person", "self"], full: true },
  { k: "address", label: "Адрес", ph: "индекс, город, улица, дом, офис", full: true },
  { k: "signer", label: "Подписант (ФИО)", ph: "Смирнова Анна Викторовна", kinds: ["ooo"] },
  { k: "position", label: "Должность", ph: "Генеральный директор", kinds: ["ooo"] },
  { k: "basis", label: "Действует на основании", ph: "Устава", kinds: ["ooo"] },
];

export const BANK_FIELDS: EditorField[] = [
  { k: "bank", label: "Банк", ph: "ПАО Сбербанк", full: true },
  { k: "bik", label: "БИК", numeric: true },
  { k: "rs", label: "Расчётный счёт", numeric: true },
  { k: "ks", label: "Корр. счёт", numeric: true },
];

export const CONTACT_FIELDS: EditorField[] = [
  { k: "phone", label: "Телефон" },
  { k: "email", label: "Почта" },
];
