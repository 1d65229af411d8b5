import { setTimeout as sleep } from "node:timers/promises";
import type { HttpBindings } from "@hono/node-server";
import type { Context, Next } from "hono";
import type { Clock } from "./clock.ts";
import { newId } from "./store.ts";
import { streamEvents } from "./stream.ts";

type NodeContext = Context<{ Bindings: HttpBindings }>;

export interface Received {
  method: string;
  path: string;
  query: Record<string, string>;
  headers: Record<string, string>;
  /** The parsed body of a JSON request. */
  json?: unknown;
  /** Absent until the reply begins. */
  status?: number;
  /** The connection ended before the reply did. */
  aborted: boolean;
}

export interface Reply {
  status?: number;
  headers?: Record<string, string>;
  json?: unknown;
  text?: string;
  /** Streamed, one a line. */
  events?: object[];
}

/** A place in the body of a reply. */
export type Point = { afterEvents: number } | { afterBytes: number };

export interface Script {
  /** How many requests it takes, one unless given. */
  times?: number | "always";
  /** Only requests whose query or JSON text contains this. */
  containing?: string;
  delayMs?: number;
  /** Waits for the release: before the request is handled, or at a point of the reply. */
  hold?: true | Point;
  /** Drops the connection: before the request is handled, or at a point of the reply (after a hold at that point). */
  cut?: true | Point;
  /** Sent in place of the feature's own reply. */
  reply?: Reply;
}

interface Rule extends Script {
  id: string;
  route: string;
  taken: number;
}

/** A route is a path with an optional method before it, and `*` for any text: "POST /api/chats/*". */
function matches(route: string, { method, path }: Received): boolean {
  const pattern = route.split("*").map((part) => part.replace(/[^\w/ ]/g, "\\$&"));
  return new RegExp(`^${pattern.join(".*")}$`).test(route.startsWith("/") ? path : `${method} ${path}`);
}

function respond({ status = 200, headers, json, text, events }: Reply): Response {
  if (events)
    return streamEvents((send) => {
      for (const event of events) send(event);
    });
  return json === undefined ? new Response(text, { status, headers }) : Response.json(json, { status, headers });
}

/** The same reply, which stops at the point until `pause` is over. Each event is one chunk of its body. */
function pausedAt(point: Point, response: Response, pause: () => Promise<void>): Response {
  let left = "afterEvents" in point ? point.afterEvents : point.afterBytes;
  const pausing = new TransformStream<Uint8Array, Uint8Array>({
    async transform(chunk, controller) {
      const size = "afterEvents" in point ? 1 : chunk.length;
      const offset = left * (chunk.length / size);
      const reached = left >= 0 && left < size;
      left -= size;
      if (!reached) return controller.enqueue(chunk);
      if (offset > 0) controller.enqueue(chunk.subarray(0, offset));
      await pause();
      controller.enqueue(chunk.subarray(offset));
    },
  });
  return new Response(response.body?.pipeThrough(pausing), response);
}

/** Lets what was written leave first, so that the client sees everything up to the cut. */
async function cutConnection(c: NodeContext): Promise<void> {
  await sleep(20);
  const { socket } = c.env.incoming;
  await new Promise<void>((resolve) => socket.end(resolve));
  socket.destroy();
}

/** Stands before every route: records what arrives, and bends the replies that a test has scripted. */
export class Control {
  readonly #clock: Clock;
  readonly #received: Received[] = [];
  #rules: Rule[] = [];

  constructor(clock: Clock) {
    this.#clock = clock;
  }

  /** Scripts are taken in the order they were given. The result is the id for `release`. */
  script(route: string, script: Script): string {
    const rule = { ...script, id: newId(), route, taken: 0 };
    if (rule.hold) this.#clock.hold(rule.id);
    this.#rules.push(rule);
    return rule.id;
  }

  /** Lets go of what the script holds, and ends it. */
  release(id: string): void {
    this.#rules = this.#rules.filter((rule) => rule.id !== id);
    this.#clock.release(id);
  }

  received(route = "*"): Received[] {
    return this.#received.filter((request) => matches(route, request));
  }

  async intercept(c: NodeContext, next: Next): Promise<void> {
    const request = await this.#record(c);
    const rule = this.#take(request);
    if (rule) await this.#play(rule, c, next);
    else await next();
    request.status = c.res.status;
  }

  async #record(c: NodeContext): Promise<Received> {
    const { method, path } = c.req;
    const request: Received = { method, path, query: c.req.query(), headers: c.req.header(), aborted: false };
    if (request.headers["content-type"]?.startsWith("application/json"))
      request.json = await c.req.json().catch(() => undefined);
    c.env.outgoing.once("close", () => {
      request.aborted = !c.env.outgoing.writableFinished;
    });
    this.#received.push(request);
    return request;
  }

  #take(request: Received): Rule | undefined {
    const rule = this.#rules.find(
      ({ route, taken, times = 1, containing = "" }) =>
        (times === "always" || taken < times) &&
        matches(route, request) &&
        JSON.stringify([request.query, request.json]).includes(containing),
    );
    if (rule) rule.taken += 1;
    return rule;
  }

  async #play({ id, delayMs, hold, cut, reply }: Rule, c: NodeContext, next: Next): Promise<void> {
    const released = () => this.#clock.step(id);
    if (delayMs) await sleep(delayMs);
    if (hold === true) await released();
    if (cut === true) await cutConnection(c);

    if (reply || cut === true) c.res = respond(reply ?? { status: 503 });
    else await next();

    if (typeof hold === "object") c.res = pausedAt(hold, c.res, released);
    if (typeof cut === "object") c.res = pausedAt(cut, c.res, () => cutConnection(c));
  }
}
