import { vi } from "vitest";

export interface SentRequest {
  /** "POST /api/chat" */
  route: string;
  url: URL;
  headers: Headers;
  /** JSON is parsed, a form is the list of its `[name, value]` pairs, and anything else is as it was given. */
  body: unknown;
  signal?: AbortSignal | null;
}

/** A value to send as JSON, a `Response`, an `Error` for a failed connection, or a function that gives any of them. */
type Answer = ((request: SentRequest) => unknown) | object;

export interface FakeService {
  on(route: string, answer: Answer): void;
  /** The requests so far, to one route or to all. */
  sent(route?: string): SentRequest[];
}

/** An answer with a status or headers of its own. It may be given any number of times. */
export const reply =
  (status: number, json: unknown = {}, headers?: HeadersInit) =>
  () =>
    Response.json(json, { status, headers });

/** Answers `fetch` from a table of routes such as "GET /api/me", without the query. Any other route is a 404. */
export function fakeService(routes: Record<string, Answer> = {}): FakeService {
  const table = { ...routes };
  const requests: SentRequest[] = [];

  async function respond(request: SentRequest): Promise<Response> {
    const answer = table[request.route] ?? reply(404);
    const result: unknown = await (typeof answer === "function" ? answer(request) : answer);
    if (result instanceof Error) throw result;
    return result instanceof Response ? result : Response.json(result ?? {});
  }

  vi.stubGlobal("fetch", async (address: string, init: RequestInit = {}) => {
    init.signal?.throwIfAborted();
    const request = describe(address, init);
    requests.push(request);
    return init.signal ? abortable(respond(request), init.signal) : respond(request);
  });

  return {
    on(route, answer) {
      table[route] = answer;
    },
    sent: (route) => requests.filter((request) => route === undefined || request.route === route),
  };
}

function describe(address: string, { method = "GET", body, signal, ...init }: RequestInit): SentRequest {
  const url = new URL(address, location.href);
  const headers = new Headers(init.headers);
  const isJson = typeof body === "string" && headers.get("content-type") === "application/json";
  return {
    route: `${method} ${url.pathname}`,
    url,
    headers,
    body: body instanceof FormData ? [...body] : isJson ? JSON.parse(body) : body,
    signal,
  };
}

/** An abort fails the request and, after that has been answered, the reading of its body. */
async function abortable(answer: Promise<Response>, signal: AbortSignal): Promise<Response> {
  const aborted = new Promise<never>((_, reject) => signal.addEventListener("abort", () => reject(signal.reason)));
  const response = await Promise.race([answer, aborted]);
  const reader = response.body?.getReader();
  if (!reader) return response;
  const body = new ReadableStream({
    async pull(controller) {
      const { done, value } = await Promise.race([aborted, reader.read()]);
      if (done) controller.close();
      else controller.enqueue(value);
    },
    cancel: () => reader.cancel(),
  });
  return new Response(body, response);
}
