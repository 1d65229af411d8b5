import { once } from "node:events";
import { createServer } from "node:http";
import type { AddressInfo } from "node:net";
import { getRequestListener } from "@hono/node-server";
import { Hono } from "hono";
import type { Clock } from "../core/clock.ts";
import { account } from "./account.ts";
import { CARD, HOME, LONG, SLOW } from "./pages.ts";
import { shop } from "./shop.ts";

/** Sites for the agent's browser, which refuses the service's own hosts, over plain HTTP on a port of their own. */
export interface DemoWeb {
  /** http://localhost:PORT */
  readonly origin: string;
  /** The same sites on a second host, for the service to list as view-only. */
  readonly viewOnlyHost: string;
  readonly viewOnlyOrigin: string;
  /** What has been paid for in the shop. */
  readonly orders: readonly string[];
  /** Every request so far, as "GET /shop?q=1". */
  readonly visits: readonly string[];
  /** Serves a page of the caller's own, and answers its address. */
  publish(markup: string, headers?: Record<string, string>, status?: number): string;
  close(): Promise<void>;
}

const LOOPBACK = "127.0.0.1";

export async function startDemoWeb(clock: Clock): Promise<DemoWeb> {
  const orders: string[] = [];
  const visits: string[] = [];
  const published: Response[] = [];

  const app = new Hono()
    .route("/shop", shop(orders))
    .route("/account", account())
    .get("/", (c) => c.html(HOME))
    .get("/card", (c) => c.html(CARD))
    .get("/long", (c) => c.html(LONG))
    .get("/slow", async (c) => {
      await clock.step("web.slow", 5000);
      return c.html(SLOW);
    })
    .all("/published/:index", (c) => published[Number(c.req.param("index"))]?.clone() ?? c.notFound());

  const server = createServer(getRequestListener(app.fetch, { overrideGlobalObjects: false }));
  server.prependListener("request", ({ method, url }) => visits.push(`${method} ${url}`));
  await once(server.listen(0, LOOPBACK), "listening");
  const { port } = server.address() as AddressInfo;
  const origin = `http://localhost:${port}`;

  return {
    origin,
    viewOnlyHost: LOOPBACK,
    viewOnlyOrigin: `http://${LOOPBACK}:${port}`,
    orders,
    visits,
    publish(markup, headers, status = 200) {
      const type = { "Content-Type": "text/html; charset=utf-8" };
      published.push(new Response(markup, { status, headers: { ...type, ...headers } }));
      return `${origin}/published/${published.length - 1}`;
    },
    async close() {
      const closed = once(server.close(), "close");
      server.closeAllConnections();
      await closed;
    },
  };
}
