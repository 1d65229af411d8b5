import { pluralRu } from "../../../shared/text/numbers.ts";
import { digitsOf } from "./money.ts";

const MASCULINE = ["", "один", "два", "три", "четыре", "пять", "шесть", "семь", "восемь", "девять"];
const FEMININE = ["", "одна", "две", ...MASCULINE.slice(3)];
// biome-ignore format: a table
const TEENS = ["десять", "одиннадцать", "двенадцать", "тринадцать", "четырнадцать", "пятнадцать", "шестнадцать", "семнадцать", "восемнадцать", "девятнадцать"];
// biome-ignore format: a table
const TENS = ["", "", "двадцать", "тридцать", "сорок", "пятьдесят", "шестьдесят", "семьдесят", "восемьдесят", "девяносто"];
// biome-ignore format: a table
const HUNDREDS = ["", "сто", "двести", "триста", "четыреста", "пятьсот", "шестьсот", "семьсот", "восемьсот", "девятьсот"];

/** The groups of three digits, highest first. */
const SCALES: { size: number; units: string[]; forms: [one: string, few: string, many: string] }[] = [
  { size: 1e12, units: MASCULINE, forms: ["триллион", "триллиона", "триллионов"] },
  { size: 1e9, units: MASCULINE, forms: ["миллиард", "миллиарда", "миллиардов"] },
  { size: 1e6, units: MASCULINE, forms: ["миллион", "миллиона", "миллионов"] },
  { size: 1e3, units: FEMININE, forms: ["тысяча", "тысячи", "тысяч"] },
  { size: 1, units: MASCULINE, forms: ["", "", ""] },
];

export const TOO_LARGE = "Слишком большое число";

/** From here on there are no scale words, and spelling fails. */
export const isTooLarge = (n: number): boolean => Math.abs(n) >= 1e15;

function groupWords(group: number, units: string[]): (string | undefined)[] {
  const tens = Math.floor(group / 10) % 10;
  const ending = tens === 1 ? [TEENS[group % 10]] : [TENS[tens], units[group % 10]];
  return [HUNDREDS[Math.floor(group / 100)], ...ending];
}

/** The whole part of the number, without its sign. What is not a number is nought. */
export function numberWordsRu(n: number): string {
  const whole = Math.floor(Math.abs(n)) || 0;
  if (whole === 0) return "ноль";
  if (isTooLarge(whole)) throw new RangeError(TOO_LARGE);
  return SCALES.flatMap(({ size, units, forms }) => {
    const group = Math.floor(whole / size) % 1000;
    return group === 0 ? [] : [...groupWords(group, units), pluralRu(group, ...forms)];
  })
    .filter(Boolean)
    .join(" ");
}

/** "два рубля 50 копеек": documents spell the rubles and leave the kopecks in digits. */
export function amountInWordsRu(amount: number, { capital = false } = {}): string {
  const { negative, rubles, kopecks } = digitsOf(amount);
  if (negative) return `минус ${amountInWordsRu(-amount)}`;
  const words = [
    numberWordsRu(Number(rubles)),
    pluralRu(Number(rubles), "рубль", "рубля", "рублей"),
    kopecks,
    pluralRu(Number(kopecks), "копейка", "копейки", "копеек"),
  ].join(" ");
  return capital ? words.charAt(0).toUpperCase() + words.slice(1) : words;
}
