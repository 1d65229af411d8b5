import type { Context } from "hono";
import { refuse } from "./refusal.ts";
import { type Collection, newId, type Store } from "./store.ts";

export interface Account {
  id: string;
  name: string;
  email: string | null;
  guest: boolean;
}

interface Session {
  /** The token. */
  id: string;
  accountId: string;
}

export function bearerToken(c: Context): string | undefined {
  return c.req.header("authorization")?.match(/^Bearer (.+)$/)?.[1];
}

export class Accounts {
  readonly rows: Collection<Account>;
  readonly #sessions: Collection<Session>;

  constructor(store: Store) {
    this.rows = store.collection("accounts");
    this.#sessions = store.collection("sessions");
  }

  create(values: Partial<Account> = {}): Account {
    return this.rows.add({ name: "Анна Петрова", email: "anna@example.com", guest: false, ...values });
  }

  /** Opens a session and gives its token. */
  signIn(account: Account): string {
    return this.#sessions.add({ id: `token-${newId()}`, accountId: account.id }).id;
  }

  revoke(token: string): void {
    this.#sessions.remove(...this.#sessions.where({ id: token }));
  }

  /** Whose token the request carries, if anyone's. */
  find(c: Context): Account | undefined {
    const session = this.#sessions.get(bearerToken(c) ?? "");
    return session && this.rows.get(session.accountId);
  }

  /** The token check: the first line of every route that is not open to all. */
  require(c: Context): Account {
    return this.find(c) ?? refuse(401, "Нужно войти");
  }
}
