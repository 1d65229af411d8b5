import {
  bikValid,
  corrAccountValid,
  hasDigits,
  innValid,
  kppValid,
  ogrnValid,
  settlementAccountValid,
  withoutBlanks,
} from "./checkDigits.ts";
import { kindOf } from "./party.ts";
import type { Messages, Party, PartyField, PartyKind } from "./types.ts";

type Objection = string | false;

function checkInn(inn: string, kind: PartyKind, strict: boolean): Objection {
  if (!inn) return strict && kind !== "person" && "Укажите ИНН";
  if (kind === "ooo" && inn.length !== 10) return "У организации ИНН из 10 цифр";
  if (kind !== "ooo" && inn.length !== 12) return "У ИП, самозанятого и физлица ИНН из 12 цифр";
  return !innValid(inn) && "ИНН с ошибкой: не сходится контрольная цифра";
}

function checkOgrn(ogrn: string, kind: PartyKind): Objection {
  if (!ogrn || (kind !== "ooo" && kind !== "ip")) return false;
  if (kind === "ooo" && ogrn.length !== 13) return "ОГРН организации - 13 цифр";
  if (kind === "ip" && ogrn.length !== 15) return "ОГРНИП - 15 цифр";
  return !ogrnValid(ogrn) && "ОГРН с ошибкой: не сходится контрольная цифра";
}

function checkSettlementAccount(account: string, bik: string): Objection {
  if (!account) return false;
  if (!hasDigits(account, 20)) return "Расчётный счёт - 20 цифр";
  return bikValid(bik) && !settlementAccountValid(account, bik) && "Счёт не сходится с БИК - проверьте обе цифры";
}

function checkCorrAccount(account: string, bik: string): Objection {
  if (!account) return false;
  if (!hasDigits(account, 20)) return "Корр. счёт - 20 цифр";
  return bikValid(bik) && !corrAccountValid(account, bik) && "Корр. счёт не сходится с БИК";
}

const EMAIL = /^[^@\s]+@[^@\s]+\.[^@\s]+$/;

/**
 * `strict` requires an INN, and `bank` the bank, its BIK and the settlement account. The order of the messages
 * matters: where there is room for one, the first is shown.
 */
export function validateRequisites(party: Party, { strict = false, bank = false } = {}): Messages {
  const kind = kindOf(party);
  const text = (field: PartyField) => withoutBlanks(party[field]);
  const isEmpty = (field: PartyField) => text(field) === "";
  const { email = "" } = party;

  const objections: [PartyField, Objection][] = [
    ["name", isEmpty("name") && (kind === "ooo" ? "Укажите название" : "Укажите ФИО")],
    ["inn", checkInn(text("inn"), kind, strict)],
    ["ogrn", checkOgrn(text("ogrn"), kind)],
    ["kpp", kind === "ooo" && !isEmpty("kpp") && !kppValid(text("kpp")) && "КПП - 9 знаков, например 771701001"],
    ["bik", !isEmpty("bik") && !bikValid(text("bik")) && "БИК - 9 цифр, начинается с 04"],
    ["rs", checkSettlementAccount(text("rs"), text("bik"))],
    ["ks", checkCorrAccount(text("ks"), text("bik"))],
    ["bank", bank && isEmpty("bank") && "Укажите банк"],
    ["bik", bank && isEmpty("bik") && "Укажите БИК"],
    ["rs", bank && isEmpty("rs") && "Укажите расчётный счёт"],
    ["email", email !== "" && !EMAIL.test(email) && "Почта с ошибкой"],
  ];
  return Object.fromEntries(objections.flatMap(([field, message]) => (message ? [[field, message]] : [])));
}
