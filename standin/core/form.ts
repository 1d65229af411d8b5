import type { Context } from "hono";
import { refuse } from "./refusal.ts";

export type Check<T> = (value: unknown) => value is T;
type Shape = Record<string, Check<unknown>>;
export type Checked<S extends Shape> = {
  [Key in keyof S]: S[Key] extends Check<infer T> ? T : never;
};

function record(value: unknown): value is Record<string, unknown> {
  return typeof value === "object" && value !== null && !Array.isArray(value);
}

/** The vocabulary for the form of a request. Fields that a shape does not name pass through unchecked. */
export const is = {
  string: (value: unknown) => typeof value === "string",
  number: (value: unknown) => typeof value === "number",
  boolean: (value: unknown) => typeof value === "boolean",
  record,
  oneOf:
    <const T>(...allowed: T[]) =>
    (value: unknown): value is T =>
      allowed.includes(value as T),
  optional:
    <T>(check: Check<T>) =>
    (value: unknown): value is T | undefined =>
      value === undefined || check(value),
  nullable:
    <T>(check: Check<T>) =>
    (value: unknown): value is T | null =>
      value === null || check(value),
  array:
    <T>(check: Check<T>) =>
    (value: unknown): value is T[] =>
      Array.isArray(value) && value.every(check),
  object:
    <S extends Shape>(shape: S) =>
    (value: unknown): value is Checked<S> =>
      record(value) && Object.entries(shape).every(([key, check]) => check(value[key])),
};

/** The value, typed by its shape. Anything else is refused with a 400 that names the field. */
export function checked<S extends Shape>(value: unknown, shape: S): Checked<S> {
  if (!record(value)) refuse(400, "Неверный запрос: нужен объект JSON");
  for (const [key, check] of Object.entries(shape)) {
    if (!check(value[key])) refuse(400, `Неверный запрос: поле ${key}`);
  }
  return value as Checked<S>;
}

export async function readJson<S extends Shape>(c: Context, shape: S): Promise<Checked<S>> {
  if (!c.req.header("content-type")?.startsWith("application/json")) refuse(415, "Неверный запрос: нужен JSON");
  return checked(await c.req.json().catch(() => undefined), shape);
}
