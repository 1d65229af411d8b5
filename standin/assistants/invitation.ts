import type { Account } from "../core/index.ts";

/** A guest has no code to hand out. */
export function invitationOf({ id, guest }: Account) {
  return {
    ref: guest ? null : id.slice(0, 8),
    inviteBonus: 150,
    refBonus: "20 запросов к топ-моделям и 200 кредитов",
    refs: guest ? { n: 0, paid: 0 } : { n: 3, paid: 1 },
  };
}
