import type { HttpBindings } from "@hono/node-server";
import type { Hono } from "hono";
import type { DemoWeb } from "../demo-web/index.ts";
import type { Accounts } from "./accounts.ts";
import type { Clock } from "./clock.ts";
import type { Files } from "./files.ts";
import type { Store } from "./store.ts";

/** What a feature builds its routes on. */
export interface Service {
  readonly app: Hono<{ Bindings: HttpBindings }>;
  readonly store: Store;
  readonly accounts: Accounts;
  readonly files: Files;
  readonly clock: Clock;
  readonly web: DemoWeb;
  /** Of the API and the web application, without a trailing slash. */
  readonly origin: string;
  /** Of the public pages. */
  readonly siteOrigin: string;
  /** Tells whoever runs the stand-in what the real service would send by other means, such as an e-mailed code. */
  log(line: string): void;
  /** Reports a fault of the stand-in itself, which no request can have asked for. */
  fail(what: string, error: unknown): void;
}

export type Feature = (service: Service) => void;
