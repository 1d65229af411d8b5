import type { Context } from "hono";
import { chatsOf } from "../chat/index.ts";
import type { Account, Service } from "../core/index.ts";

/** The account of a proven address, made if need be. A guest who asks for it keeps their chats. */
export function enter(service: Service, c: Context, email: string, name = ""): Account {
  const { accounts } = service;
  const caller = accounts.find(c);
  const [known] = accounts.rows.where({ email });
  if (!caller?.guest) return known ?? accounts.create({ email, name });
  if (!known) return accounts.rows.update(caller, { email, name, guest: false });

  const { rows, messages } = chatsOf(service);
  for (const chat of rows.where({ accountId: caller.id })) rows.update(chat, { accountId: known.id });
  for (const message of messages.where({ accountId: caller.id })) messages.update(message, { accountId: known.id });
  return known;
}
