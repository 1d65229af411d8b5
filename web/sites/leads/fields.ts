const LEAD_FIELD_LABELS = new Map(
  Object.entries({
    name: "Имя",
    phone: "Телефон",
    email: "Почта",
    message: "Сообщение",
    comment: "Комментарий",
    date: "Дата",
    time: "Время",
    service: "Услуга",
  }),
);

/** A visitor typed the value, so it must not add recipients or text to the owner's letter. */
function linkOf(name: string, value: string): string | null {
  if (/phone|tel/i.test(name)) {
    return /telegram/i.test(name) || !/\d/.test(value) ? null : `tel:${value.replace(/[^\d+]/g, "")}`;
  }
  if (!/mail/i.test(name)) return null;
  // Half of a surrogate pair cannot be encoded.
  return `mailto:${encodeURIComponent(value.replace(/\p{Surrogate}/gu, "")).replaceAll("%40", "@")}`;
}

/** The fields that are shown. Names that begin with "_" are the form's own. */
export const leadFields = (data: Record<string, string>) =>
  Object.entries(data)
    .filter(([name]) => !name.startsWith("_"))
    .map(([name, value]) => ({ name, value, label: LEAD_FIELD_LABELS.get(name) ?? name, link: linkOf(name, value) }));
