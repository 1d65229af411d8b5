import { invoke, receiveBytes, sendBytes } from "./core";
import { encodeForm } from "./multipart";

export interface FetchOptions extends Pick<RequestInit, "method" | "headers" | "body" | "signal"> {
  maxRedirections?: number;
}

interface ReplyHead {
  status: number;
  headers: [name: string, value: string][];
}

const BODILESS_STATUSES = new Set([204, 205, 304]);

/** `fetch` through the native side: only to the service's hosts, but free of CORS and with `set-cookie` readable. */
export async function fetch(url: string, { signal, maxRedirections, ...init }: FetchOptions = {}): Promise<Response> {
  const { method, headers, body } = await encode(url, init);
  signal?.throwIfAborted();
  const id = await sendBytes<number>("plugin:http|fetch", { url, method, headers, maxRedirections }, body);

  // Whichever step is waiting fails once the request is cancelled, and `fail` turns that into the abort's reason.
  const release = () => {
    signal?.removeEventListener("abort", release);
    void invoke("plugin:http|fetch_cancel", { id });
  };
  const fail = (error: unknown): never => {
    release();
    throw signal?.aborted ? signal.reason : error;
  };
  if (signal?.aborted) fail(signal.reason);
  signal?.addEventListener("abort", release);

  const head = await invoke<ReplyHead>("plugin:http|fetch_send", { id }).catch(fail);
  if (BODILESS_STATUSES.has(head.status)) {
    release();
    return toResponse(head, null);
  }
  const stream = new ReadableStream<Uint8Array>({
    async pull(controller) {
      const piece = await receiveBytes("plugin:http|fetch_read_body", { id }).catch(fail);
      if (piece.length > 0) return controller.enqueue(piece);
      release();
      controller.close();
    },
    cancel: release,
  });
  return toResponse(head, stream);
}

/** The engine serialises the body and names its type. Headers stay out of its hands: it drops some. */
async function encode(url: string, init: Omit<FetchOptions, "signal" | "maxRedirections">) {
  const body = init.body instanceof FormData ? encodeForm(init.body) : init.body;
  const request = new Request(url, { method: init.method, body });
  const headers = new Headers(init.headers);
  const type = request.headers.get("content-type");
  if (type && !headers.has("content-type")) headers.set("content-type", type);
  return { method: request.method, headers: [...headers], body: await request.arrayBuffer() };
}

function toResponse({ status, headers }: ReplyHead, body: ReadableStream<Uint8Array> | null): Response {
  const response = new Response(body, { status, headers });
  // A response's own header list hides `set-cookie`; a free-standing one does not.
  return Object.defineProperty(response, "headers", { value: new Headers(headers) });
}
