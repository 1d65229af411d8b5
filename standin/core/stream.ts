export type Send = (event: object) => void;

/**
 * A reply of JSON events, one a line, that ends when `write` does. A client that goes away does not interrupt `write`:
 * its events are dropped and `gone` is aborted.
 */
export function streamEvents(write: (send: Send, gone: AbortSignal) => Promise<void> | void): Response {
  const reader = new AbortController();
  const body = new ReadableStream<Uint8Array>({
    async start(controller) {
      await write((event) => {
        if (!reader.signal.aborted) controller.enqueue(Buffer.from(`${JSON.stringify(event)}\n`));
      }, reader.signal);
      if (!reader.signal.aborted) controller.close();
    },
    cancel: () => reader.abort(),
  });
  return new Response(body, { headers: { "content-type": "application/x-ndjson", "transfer-encoding": "chunked" } });
}
