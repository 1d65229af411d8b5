// The numbers are invented; their check digits were worked out by another implementation.
import { expect, test } from "vitest";
import { corrAccountValid, innValid, ogrnValid, settlementAccountValid } from "./checkDigits.ts";
import { validateRequisites } from "./requisites.ts";
import type { Messages, Party } from "./types.ts";

const BIK = "044525123";
const RS = "40702810300000012345";
const KS = "30101810900000000123";

test.each<[string, number, (text: string) => boolean]>([
  ["1234567894", 9, innValid],
  ["5408123456", 9, innValid],
  // The remainder is 10, which gives 0.
  ["7700000070", 9, innValid],
  ["500123456750", 10, innValid],
  ["771234567859", 11, innValid],
  ["027890123489", 11, innValid],
  ["1025400123407", 12, ogrnValid],
  ["1127746123450", 12, ogrnValid],
  ["318500123456787", 14, ogrnValid],
  // The remainder is 11, which gives 1.
  ["304770000000161", 14, ogrnValid],
  [RS, 8, (text) => settlementAccountValid(text, BIK)],
  ["40802810044050098765", 8, (text) => settlementAccountValid(text, "045004641")],
  [KS, 8, (text) => corrAccountValid(text, BIK)],
  ["30101810500000000641", 8, (text) => corrAccountValid(text, "045004641")],
  // Published requisites of a large bank.
  ["7707083893", 9, innValid],
  ["1027700132195", 12, ogrnValid],
  ["30101810400000000225", 8, (text) => corrAccountValid(text, "044525225")],
])("%s holds with its own digit at %i and with no other", (number, position, isValid) => {
  const variants = [..."0123456789"].map((digit) => [...number].with(position, digit).join(""));
  expect(variants.filter(isValid)).toEqual([number]);
  expect(isValid(number.replace(/.../g, "$&\u00a0"))).toBe(true);
});

const WRONG_INN = "ИНН с ошибкой: не сходится контрольная цифра";

test.each<[Party, Messages]>([
  [{ inn: "12345 67894", ogrn: "1025400123407", kpp: "7717ab001", bik: BIK, rs: RS, ks: KS, email: "a@b.c" }, {}],
  [{ name: " " }, { name: "Укажите название" }],
  [{ kind: "self", name: "" }, { name: "Укажите ФИО" }],
  [{ inn: "1234567895" }, { inn: WRONG_INN }],
  [{ inn: "12345678O4" }, { inn: WRONG_INN }],
  [{ inn: "500123456750" }, { inn: "У организации ИНН из 10 цифр" }],
  [{ kind: "ip", inn: "1234567894" }, { inn: "У ИП, самозанятого и физлица ИНН из 12 цифр" }],
  [{ ogrn: "318500123456787" }, { ogrn: "ОГРН организации - 13 цифр" }],
  [{ kind: "ip", ogrn: "1025400123407" }, { ogrn: "ОГРНИП - 15 цифр" }],
  [{ ogrn: "1025400123408" }, { ogrn: "ОГРН с ошибкой: не сходится контрольная цифра" }],
  [{ kind: "person", ogrn: "1", kpp: "1" }, {}],
  [{ kpp: "77170100" }, { kpp: "КПП - 9 знаков, например 771701001" }],
  [{ kpp: "7717ß001" }, { kpp: "КПП - 9 знаков, например 771701001" }],
  [{ bik: "054525123", rs: "1".repeat(20), ks: "1".repeat(20) }, { bik: "БИК - 9 цифр, начинается с 04" }],
  [
    { rs: "407", ks: "301" },
    { rs: "Расчётный счёт - 20 цифр", ks: "Корр. счёт - 20 цифр" },
  ],
  [{ bik: "044525124", rs: RS }, { rs: "Счёт не сходится с БИК - проверьте обе цифры" }],
  [{ rs: "1".repeat(20), ks: "1".repeat(20) }, {}],
  // Its key holds, but it does not begin with 301.
  [{ bik: BIK, ks: "30201810800000000123" }, { ks: "Корр. счёт не сходится с БИК" }],
  [{ email: "anna@example" }, { email: "Почта с ошибкой" }],
])("%j gets %j", (party, messages) => expect(validateRequisites({ name: "Ромашка", ...party })).toEqual(messages));

test("an INN is required on demand, and never of a private person", () => {
  expect(validateRequisites({ kind: "ip", name: "Петров" }, { strict: true })).toEqual({ inn: "Укажите ИНН" });
  expect(validateRequisites({ kind: "person", name: "Петров" }, { strict: true })).toEqual({});
});

test("wrong numbers come before missing bank details, and the e-mail last", () => {
  const order = (party: Party) => Object.keys(validateRequisites(party, { strict: true, bank: true })).join(" ");
  const wrong = { ogrn: "1", kpp: "1", ks: "1", email: "1" };
  expect(order(wrong)).toBe("name inn ogrn kpp ks bank bik rs email");
  expect(order({ ...wrong, bik: "1", rs: "1" })).toBe("name inn ogrn kpp bik rs ks bank email");
});
