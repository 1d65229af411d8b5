/** People type and paste long numbers in groups. */
export const withoutBlanks = (text = ""): string => text.replace(/\s/g, "");

export const hasDigits = (text: string, count: number): boolean => text.length === count && /^\d+$/.test(text);

/** Each kind of INN check digit takes a tail of this row: one weight for every digit before it. */
const INN_WEIGHTS = [3, 7, 2, 4, 10, 3, 5, 9, 4, 6, 8];

function innDigitHolds(inn: string, position: number): boolean {
  const sum = INN_WEIGHTS.slice(-position).reduce((total, weight, index) => total + weight * Number(inn[index]), 0);
  return (sum % 11) % 10 === Number(inn[position]);
}

export function innValid(text: string): boolean {
  const inn = withoutBlanks(text);
  if (hasDigits(inn, 10)) return innDigitHolds(inn, 9);
  return hasDigits(inn, 12) && innDigitHolds(inn, 10) && innDigitHolds(inn, 11);
}

export function ogrnValid(text: string): boolean {
  const ogrn = withoutBlanks(text);
  // Fourteen digits are still exact in a double.
  const holds = (divisor: number) => (Number(ogrn.slice(0, -1)) % divisor) % 10 === Number(ogrn.at(-1));
  return (hasDigits(ogrn, 13) && holds(11)) || (hasDigits(ogrn, 15) && holds(13));
}

/** Latin letters in either case; upper-casing first would turn "ß" into the two letters "SS". */
export const kppValid = (text: string): boolean => /^\d{4}[\dA-Z]{2}\d{3}$/i.test(withoutBlanks(text));

export const bikValid = (text: string): boolean => /^04\d{7}$/.test(withoutBlanks(text));

const ACCOUNT_WEIGHTS = "713";

/** The prefix is three digits taken from the BIK, which ties the account to its bank. */
function accountKeyValid(prefix: string, account: string): boolean {
  const products = [...(prefix + account)].map((digit, index) => Number(digit) * Number(ACCOUNT_WEIGHTS[index % 3]));
  return products.reduce((sum, product) => sum + product) % 10 === 0;
}

export function settlementAccountValid(text: string, bik: string): boolean {
  const account = withoutBlanks(text);
  return hasDigits(account, 20) && bikValid(bik) && accountKeyValid(withoutBlanks(bik).slice(-3), account);
}

export function corrAccountValid(text: string, bik: string): boolean {
  const account = withoutBlanks(text);
  return /^301\d{17}$/.test(account) && bikValid(bik) && accountKeyValid(`0${withoutBlanks(bik).slice(4, 6)}`, account);
}
