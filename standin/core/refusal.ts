import { HTTPException } from "hono/http-exception";
import type { ClientErrorStatusCode, ServerErrorStatusCode } from "hono/utils/http-status";

/** Ends the request with the service's form of an error: `{ error, ...details }`. */
export function refuse(
  status: ClientErrorStatusCode | ServerErrorStatusCode,
  error: string,
  details: object = {},
): never {
  throw new HTTPException(status, { message: error, res: Response.json({ error, ...details }, { status }) });
}

/** The row if it exists and is the account's own; to anyone else it does not exist. */
export function owned<T extends { accountId: string }>(row: T | undefined, account: { id: string }): T {
  return row?.accountId === account.id ? row : refuse(404, "Не найдено");
}
