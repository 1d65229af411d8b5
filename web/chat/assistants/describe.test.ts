import { expect, test } from "vitest";
import { fileDetails, knowledgeText, metaOf, shownAvatar, statusOf } from "./describe";
import { isUserAssistantId } from "./id";

test.each([
  ["as_12345678", true],
  [`as_${"a".repeat(40)}`, true],
  ["as_abc", false],
  [`as_${"a".repeat(41)}`, false],
  ["as_ABCDEFGH", false],
  ["wb-card", false],
  ["xas_12345678", false],
  ["as_12345678/../x", false],
])("«%s» is a user's assistant: %s", (id, isUsers) => {
  expect(isUserAssistantId(id)).toBe(isUsers);
});

test.each([
  [{ blocked: true, visibility: "private" }, "Заблокирован модератором"],
  [{ visibility: "private", status: "approved" }, "Только для вас"],
  [{ visibility: "link" }, "По ссылке"],
  [{ visibility: "public", status: "approved" }, "В каталоге"],
  [{ visibility: "public", status: "rejected", mod_note: "реклама" }, "Не прошёл проверку: реклама"],
  [{ visibility: "public", status: "rejected" }, "Не прошёл проверку"],
  [{ visibility: "public", status: "pending" }, "На проверке"],
] as const)("an assistant %o is described as «%s»", (assistant, text) => {
  expect(statusOf(assistant)).toBe(text);
});

test("counts, sizes and the meta line follow the Russian forms and leave out what is unknown", () => {
  expect([0, 1, 3, 5, 21].map(knowledgeText)).toEqual([
    "без файлов",
    "1 файл в базе знаний",
    "3 файла в базе знаний",
    "5 файлов в базе знаний",
    "21 файл в базе знаний",
  ]);
  const file = { id: "f", name: "f" };
  expect(
    [
      { ...file, size: 1_000_000 },
      { ...file, size: 1_250_000, chars: 12_345 },
      { ...file, size: 2000, chars: 1001 },
      { ...file, size: 300, type: "application/pdf" },
    ].map(fileDetails),
  ).toEqual([
    "1000 КБ",
    "1,3 МБ · 12\u00a0345 знаков текста",
    "2 КБ · 1\u00a0001 знак текста",
    "1 КБ · PDF читают модели с файлами",
  ]);

  const avatar = { kind: "letter", v: "", color: "#D4F36B" } as const;
  const entry = { id: "as_12345678", name: "юрист", avatar, category: "law", author: "Анна", model_id: "auto" };
  expect(metaOf({ ...entry, uses: 22, up: 2, down: 1 })).toEqual([
    "Право и документы",
    "Анна",
    "22 чата",
    "67% нравится",
  ]);
  expect(metaOf({ ...entry, category: "nonsense", uses: 1_005, up: 0, down: 0 })).toEqual(["Анна", "1\u00a0005 чатов"]);
  expect(metaOf({ ...entry, meta: ["как есть"] })).toEqual(["как есть"]);
  expect(shownAvatar(entry).v).toBe("Ю");
  expect(shownAvatar({ name: " ", avatar: { ...avatar, kind: "emoji" } }).v).toBe("🙂");
});
