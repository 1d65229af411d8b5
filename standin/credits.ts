import { type Account, refuse, type Service } from "./core/index.ts";

const STARTING_CREDITS = 2600;

interface Charge {
  id: string;
  accountId: string;
  credits: number;
}

const chargesOf = ({ store }: Service) => store.collection<Charge>("charges");

export function creditsLeft(service: Service, account: Account): number {
  const charges = chargesOf(service).where({ accountId: account.id });
  return charges.reduce((left, { credits }) => left - credits, account.guest ? 0 : STARTING_CREDITS);
}

/** Refuses the request of an account that cannot pay. */
export function requireCredits(service: Service, account: Account, credits: number): void {
  if (creditsLeft(service, account) < credits) refuse(402, "Не хватает кредитов", { code: "no_credits" });
}

/** Called once the work has succeeded: a failure costs nothing. */
export function charge(service: Service, account: Account, credits: number): void {
  chargesOf(service).add({ accountId: account.id, credits });
}
