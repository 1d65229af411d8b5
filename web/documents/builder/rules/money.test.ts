// Unless marked, the expected values were worked out in decimal arithmetic, and the words by another speller.
import { describe, expect, test } from "vitest";
import { computeTotals, formatRubles, parseDecimal, toKopecks } from "./money.ts";
import type { Vat } from "./types.ts";
import { amountInWordsRu, numberWordsRu } from "./words.ts";

const line = (qty: number, price: number) => ({ name: "Товар", unit: "шт.", qty, price });
const NO_VAT: Vat = { mode: "none", rate: 22 };

describe("amounts", () => {
  test.each([
    [1.005, 101],
    [0.335, 34],
    [19.99, 1999],
    ["12.5", 1250],
    ["1 000", 0],
    ["сто", 0],
    // Beyond the epsilon's reach, here as on the service.
    [4.015, 401],
  ])("%j rubles are %i kopecks", (amount, kopecks) => expect(toKopecks(amount)).toBe(kopecks));

  test.each([
    ["45 000,5", 45000.5],
    ["1500,", 1500],
    [".5", 0.5],
    ["1,2,3", 0],
    ["Infinity", 0],
  ])("typed %j is %d", (text, value) => expect(parseDecimal(text)).toBe(value));

  test.each([
    [0, "0,00 ₽"],
    [1.005, "1,01 ₽"],
    [999.995, "1 000,00 ₽"],
    [1234567.891, "1 234 567,89 ₽"],
    [-1234.5, "-1 234,50 ₽"],
    [-0.004, "0,00 ₽"],
    [-0.005, "-0,01 ₽"],
    [999_999_999_999_999, "999 999 999 999 999,00 ₽"],
  ])("%d is printed as %s", (amount, text) => expect(formatRubles(amount)).toBe(text.replaceAll(" ", "\u00a0")));
});

describe("totals", () => {
  test.each([
    [3, 0.335, 1.02],
    [0.5, 2.01, 1.01],
    [1.15, 1234.5, 1419.68],
    [0.333, 100, 33.3],
    // Halves that binary multiplication leaves just short go down, here as on the service.
    [1.005, 1, 1],
    [2.3, 0.25, 0.57],
  ])("%d × %d is %d", (qty, price, sum) => {
    expect(computeTotals([line(qty, price)], NO_VAT)).toMatchObject({ lines: [{ sum }], total: sum });
  });

  test.each<[number, Vat["mode"], number, number, number, number, string]>([
    [1000, "in", 22, 180.33, 819.67, 1000, "В том числе НДС 22%"],
    [1000, "in", 10, 90.91, 909.09, 1000, "В том числе НДС 10%"],
    [100.01, "in", 7, 6.54, 93.47, 100.01, "В том числе НДС 7%"],
    [98765432.1, "in", 22, 17810159.89, 80955272.21, 98765432.1, "В том числе НДС 22%"],
    [1000, "in", 0, 0, 1000, 1000, "В том числе НДС 0%"],
    [1234.56, "over", 22, 271.6, 1234.56, 1506.16, "НДС 22%"],
    [999.99, "over", 5, 50, 999.99, 1049.99, "НДС 5%"],
    [0.25, "over", 22, 0.06, 0.25, 0.31, "НДС 22%"],
    [1000, "over", -5, 0, 1000, 1000, "НДС 0%"],
    [1000, "none", 22, 0, 1000, 1000, "Без НДС"],
  ])("%d with VAT %s at %d", (price, mode, rate, vat, net, total, vatLabel) => {
    expect(computeTotals([line(1, price)], { mode, rate })).toMatchObject({ vat, net, total, vatLabel });
  });

  test("without lines everything is nought, under the label of the mode", () => {
    expect(computeTotals([], { mode: "in", rate: 10 })).toEqual({
      lines: [],
      net: 0,
      vat: 0,
      total: 0,
      vatLabel: "В том числе НДС 10%",
    });
  });

  test("VAT is rounded once, on the whole sum", () => {
    const lines = [line(1, 0.1), line(1, 0.1), line(1, 0.1)];
    expect(computeTotals(lines, { mode: "over", rate: 5 })).toMatchObject({ net: 0.3, vat: 0.02, total: 0.32 });
  });
});

describe("words", () => {
  test.each([
    [0, "ноль"],
    [Number.NaN, "ноль"],
    [40, "сорок"],
    [219, "двести девятнадцать"],
    [1001, "одна тысяча один"],
    [2002, "две тысячи два"],
    [14514, "четырнадцать тысяч пятьсот четырнадцать"],
    [101101, "сто одна тысяча сто один"],
    [112000, "сто двенадцать тысяч"],
    [876543, "восемьсот семьдесят шесть тысяч пятьсот сорок три"],
    [1000005, "один миллион пять"],
    [21021021, "двадцать один миллион двадцать одна тысяча двадцать один"],
    [311000000, "триста одиннадцать миллионов"],
    [1002003004, "один миллиард два миллиона три тысячи четыре"],
    [32000000000, "тридцать два миллиарда"],
    [4000000001000, "четыре триллиона одна тысяча"],
    [
      410613715917,
      "четыреста десять миллиардов шестьсот тринадцать миллионов семьсот пятнадцать тысяч девятьсот семнадцать",
    ],
    [16018067088, "шестнадцать миллиардов восемнадцать миллионов шестьдесят семь тысяч восемьдесят восемь"],
  ])("%d is %s", (n, words) => expect(numberWordsRu(n)).toBe(words));

  test.each([
    [0, "ноль рублей 00 копеек"],
    [0.01, "ноль рублей 01 копейка"],
    [1.02, "один рубль 02 копейки"],
    [3.05, "три рубля 05 копеек"],
    [11.11, "одиннадцать рублей 11 копеек"],
    [21.21, "двадцать один рубль 21 копейка"],
    [101.5, "сто один рубль 50 копеек"],
    [111.14, "сто одиннадцать рублей 14 копеек"],
    [0.999, "один рубль 00 копеек"],
    [2000, "две тысячи рублей 00 копеек"],
    [-5, "минус пять рублей 00 копеек"],
    [-1.005, "минус один рубль 01 копейка"],
    [-0.005, "минус ноль рублей 01 копейка"],
    [-0.004, "ноль рублей 00 копеек"],
  ])("%d rubles are %s", (amount, words) => expect(amountInWordsRu(amount)).toBe(words));

  test("the legal line starts with a capital, unless it is negative", () => {
    expect(amountInWordsRu(1254.5, { capital: true })).toBe("Одна тысяча двести пятьдесят четыре рубля 50 копеек");
    expect(amountInWordsRu(-5, { capital: true })).toBe("минус пять рублей 00 копеек");
  });

  test("the largest amount is spelled, and the next is refused", () => {
    const groups = ["триллионов", "миллиардов", "миллионов", "тысяч", "рублей"];
    const words = groups.map((scale) => `девятьсот девяносто девять ${scale}`).join(" ");
    expect(amountInWordsRu(999_999_999_999_999)).toBe(`${words} 00 копеек`);
    expect(() => amountInWordsRu(1e15)).toThrow("Слишком большое число");
    expect(() => amountInWordsRu(-1e15)).toThrow("Слишком большое число");
  });

  // Beyond about 70 trillion rubles a double no longer holds every kopeck.
  test.each(["123 456 789 012 345,67", "555 555 555 555 555,5", "98 765 432 109 876,54", "12,34"])(
    "the words of %s rubles carry the kopecks of their figure",
    (typed) => {
      const amount = parseDecimal(typed);
      const kopecks = formatRubles(amount).slice(-4, -2);
      expect(amountInWordsRu(amount)).toMatch(new RegExp(` ${kopecks} копе\\S+$`));
    },
  );
});
