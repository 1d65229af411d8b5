import { readFileSync } from "node:fs";
import { get } from "node:https";
import { text } from "node:stream/consumers";
import { certificate } from "../../../standin/core/certificate.ts";
import type { Received, Script } from "../../../standin/core/control.ts";
import type { Account, Service } from "../../../standin/core/index.ts";
import { environmentFor, type Server, startServer } from "../../../standin/server.ts";
import { until } from "./until.ts";

const SPEED = 20;

export interface SignedIn {
  account: Account;
  token: string;
}

/** The stand-in service, in the journey's own process. Routes are written as "POST /api/chats/*". */
export class Standin {
  /** What it would have printed, such as e-mailed codes. */
  readonly log: string[];
  /** Its own faults, which fail the journey: none is ever part of what a journey tries. */
  readonly failures: string[];
  readonly #server: Server;
  #latest: SignedIn | undefined;

  private constructor(server: Server, log: string[], failures: string[]) {
    this.#server = server;
    this.log = log;
    this.failures = failures;
  }

  /** On any free port unless given one. */
  static async start(folder: string, port?: number): Promise<Standin> {
    const log: string[] = [];
    const failures: string[] = [];
    const server = await startServer({
      folder,
      port,
      speed: SPEED,
      log: (line) => log.push(line),
      fail: (what, error) => failures.push(`${what} ${error instanceof Error ? error.stack : String(error)}`),
    });
    return new Standin(server, log, failures);
  }

  /** Its state, to fill or inspect through the features' own functions. */
  get service(): Service {
    return this.#server.service;
  }

  /** Opens one of its pages as a visitor would. Only browsers resolve its host's name. */
  visit(url: string): Promise<string> {
    const options = { hostname: "127.0.0.1", servername: new URL(url).hostname, ca: readFileSync(certificate().cert) };
    return new Promise((resolve, reject) => get(url, options, (reply) => resolve(text(reply))).on("error", reject));
  }

  get environment(): Record<string, string> {
    return environmentFor(this.#server);
  }

  /** The account and token of the latest `signIn`. */
  get user(): SignedIn {
    if (!this.#latest) throw new Error("Nobody has been signed in");
    return this.#latest;
  }

  signIn(values?: Partial<Account>): SignedIn {
    const account = this.service.accounts.create(values);
    this.#latest = { account, token: this.service.accounts.signIn(account) };
    return this.#latest;
  }

  revoke(token = this.user.token): void {
    this.service.accounts.revoke(token);
  }

  /** Bends the next request of the route. The result lets go of what the script holds, and ends it. */
  script(route: string, script: Script): () => void {
    const id = this.#server.control.script(route, script);
    return () => this.#server.control.release(id);
  }

  /** Refuses the next request of the route. */
  refuse(route: string, status: number, error: string, details: object = {}): void {
    this.script(route, { reply: { status, json: { error, ...details } } });
  }

  /** Stops the service's work at a step of its clock, until the result is called. */
  hold(step: string): () => void {
    return this.service.clock.hold(step);
  }

  received(route?: string): Received[] {
    return this.#server.control.received(route);
  }

  /** Waits for the route's request with this number, counted from 1 since the start. */
  waitFor(route: string, number = 1): Promise<Received> {
    return until(`request ${number} of ${route}`, () => this.received(route)[number - 1]);
  }

  /** The bytes of an upload or of generated media. */
  bytesAt(url: string): Buffer {
    const { files } = this.service;
    const file = files.at(url);
    if (!file) throw new Error(`The stand-in has no file at ${url}`);
    return readFileSync(files.pathOf(file));
  }

  goOffline(): Promise<void> {
    return this.#server.goOffline();
  }

  goOnline(): Promise<void> {
    return this.#server.goOnline();
  }

  close(): Promise<void> {
    return this.#server.close();
  }
}
