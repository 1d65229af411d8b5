import { once } from "node:events";
import { readFileSync } from "node:fs";
import { createServer } from "node:https";
import type { AddressInfo, Socket } from "node:net";
import { getRequestListener } from "@hono/node-server";
import { Hono } from "hono";
import { HTTPException } from "hono/http-exception";
import config from "#config/app.json" with { type: "json" };
import { Accounts } from "./core/accounts.ts";
import { certificate } from "./core/certificate.ts";
import { Clock } from "./core/clock.ts";
import { Control } from "./core/control.ts";
import { controlPath } from "./core/controlPath.ts";
import { Files } from "./core/files.ts";
import { sendPage } from "./core/pages.ts";
import type { Service } from "./core/service.ts";
import { Store } from "./core/store.ts";
import { startDemoWeb } from "./demo-web/index.ts";
import { features } from "./features.ts";
import { releasesOf } from "./updates.ts";

export interface Options {
  /** Where the state is kept. */
  folder: string;
  /** Any free one unless given. */
  port?: number;
  /** How many times faster than normal the service's work goes. */
  speed?: number;
  log?: (line: string) => void;
  fail?: (what: string, error: unknown) => void;
}

export interface Server {
  readonly service: Service;
  readonly control: Control;
  readonly port: number;
  /** The PEM file that a client must trust. */
  readonly certificate: string;
  /** Drops every connection and refuses new ones, while the service's work goes on. */
  goOffline(): Promise<void>;
  goOnline(): Promise<void>;
  close(): Promise<void>;
}

async function createService(
  port: number,
  { folder, speed = 1, log = console.log, fail = console.error }: Options,
): Promise<Service> {
  const clock = new Clock(speed);
  const store = new Store(folder);
  return {
    app: new Hono(),
    store,
    accounts: new Accounts(store),
    files: new Files(store),
    clock,
    web: await startDemoWeb(clock),
    origin: `https://${config.service.appHost}:${port}`,
    siteOrigin: `https://${config.service.domain}:${port}`,
    log,
    fail,
  };
}

function addRoutes(service: Service, control: Control): void {
  const { app, files } = service;
  app.route("/control", controlPath(service, control));
  app.use((c, next) => control.intercept(c, next));
  for (const feature of features) feature(service);
  app.get("/api/media/:id/:name", (c) => files.send(c, files.rows.get(c.req.param("id"))));
  app.get("*", sendPage);
  app.notFound((c) => c.json({ error: "Не найдено" }, 404));
  app.onError((error, c) => {
    if (error instanceof HTTPException) return error.getResponse();
    service.fail(`${c.req.method} ${c.req.path}:`, error);
    return c.json({ error: "Ошибка сервера" }, 500);
  });
}

export async function startServer(options: Options): Promise<Server> {
  const { cert, key } = certificate();
  // No time limits: a test may hold a request for as long as it likes, and an idle connection never closes under a
  // client that is about to reuse it.
  const https = createServer({
    cert: readFileSync(cert),
    key: readFileSync(key),
    requestTimeout: 0,
    keepAliveTimeout: 0,
  });
  const sockets = new Set<Socket>();
  https.on("connection", (socket: Socket) => {
    sockets.add(socket.once("close", () => sockets.delete(socket)));
  });

  async function listen(port: number): Promise<void> {
    await once(https.listen(port, "127.0.0.1"), "listening");
  }

  async function goOffline(): Promise<void> {
    const closed = new Promise((resolve) => https.close(resolve));
    for (const socket of sockets) socket.destroy();
    await closed;
  }

  await listen(options.port ?? 0);
  const { port } = https.address() as AddressInfo;
  const service = await createService(port, options);
  const control = new Control(service.clock);
  addRoutes(service, control);
  https.on("request", getRequestListener(service.app.fetch, { overrideGlobalObjects: false }));

  return {
    service,
    control,
    port,
    certificate: cert,
    goOffline,
    goOnline: () => listen(port),
    async close() {
      service.clock.stop();
      await Promise.all([goOffline(), service.web.close()]);
      service.store.flush();
    },
  };
}

/** What points a development build of the application at this stand-in. */
export function environmentFor(server: Server): Record<string, string> {
  return {
    QORN_STANDIN_PORT: String(server.port),
    QORN_STANDIN_CERT: server.certificate,
    QORN_UPDATE_KEY: readFileSync(releasesOf(server.service).publicKey, "base64"),
  };
}
