import { randomInt } from "node:crypto";
import { once } from "node:events";
import { connect } from "node:net";
import { Builder, type WebDriver } from "selenium-webdriver";
import config from "#config/app.json" with { type: "json" };
import type { Program, Session } from "./session.ts";
import { until } from "./until.ts";

const INSPECTOR_PORT = 9221;
const DRIVER_PORT = 9222;

export async function isListening(host: string, port: number): Promise<boolean> {
  const socket = connect(port, host);
  await once(socket, "connect").finally(() => socket.destroy());
  return true;
}

/** WebDriver, attached to an application that was started with `environment`. */
export class Driver {
  // Neither side can take "any free port" and tell which, so each application gets a loopback address of its own.
  readonly #host = `127.${randomInt(1, 255)}.${randomInt(256)}.${randomInt(1, 255)}`;
  readonly #session: Session;
  #server: Program | undefined;
  #client: WebDriver | undefined;
  #window: string | undefined;
  #queue: Promise<unknown> = Promise.resolve();

  constructor(session: Session) {
    this.#session = session;
  }

  get environment(): Record<string, string> {
    return { QORN_AUTOMATION: "1", WEBKIT_INSPECTOR_SERVER: `${this.#host}:${INSPECTOR_PORT}` };
  }

  async attach(): Promise<void> {
    await this.#server?.kill();
    this.#client = undefined;
    this.#window = undefined;
    this.#queue = Promise.resolve();
    const host = this.#host;
    this.#server = this.#session.start("WebKitWebDriver", [
      `--host=${host}`,
      `--port=${DRIVER_PORT}`,
      `--target=${host}:${INSPECTOR_PORT}`,
    ]);
    await until("the application to accept a driver", () => isListening(host, INSPECTOR_PORT));
    await until("the driver to start", () => isListening(host, DRIVER_PORT));
    this.#client = await new Builder()
      .disableEnvironmentOverrides()
      .usingServer(`http://${host}:${DRIVER_PORT}`)
      .withCapabilities({ browserName: config.package, pageLoadStrategy: "none", timeouts: { script: 120_000 } })
      .build();
  }

  windows(): Promise<string[]> {
    return this.#inTurn((client) => client.getAllWindowHandles());
  }

  /** A session has one current window, so the pages take turns. */
  inWindow<T>(window: string, work: (client: WebDriver) => Promise<T>): Promise<T> {
    return this.#inTurn(async (client) => {
      if (this.#window !== window) await client.switchTo().window(window);
      this.#window = window;
      return work(client);
    });
  }

  #inTurn<T>(work: (client: WebDriver) => Promise<T>): Promise<T> {
    const client = this.#client;
    if (!client) throw new Error("The application has not been launched");
    const result = this.#queue.then(() => work(client));
    this.#queue = result.catch(() => {});
    return result;
  }
}
