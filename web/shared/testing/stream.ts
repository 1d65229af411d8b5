export interface FakeStream {
  /** The answer to give `fakeService`. It can be read once. */
  readonly response: Response;
  /** Sends each event as a line. */
  send(...events: object[]): void;
  /** Sends one chunk exactly as given. */
  write(chunk: string | Uint8Array): void;
  end(): void;
  /** Breaks the connection; what has not been read by then is lost. */
  cut(): void;
}

const linesOf = (events: object[]) => events.map((event) => `${JSON.stringify(event)}\n`).join("");

/** A streamed reply that the test writes piece by piece. */
export function fakeStream(): FakeStream {
  const { readable, writable } = new TransformStream<Uint8Array, Uint8Array>({}, {}, { highWaterMark: Infinity });
  const writer = writable.getWriter();
  // Like a real service, this one does not mind a client that has left.
  const quietly = (step: Promise<void>) => void step.catch(() => {});
  const write = (chunk: string | Uint8Array) =>
    quietly(writer.write(typeof chunk === "string" ? new TextEncoder().encode(chunk) : chunk));
  return {
    response: new Response(readable),
    send: (...events) => write(linesOf(events)),
    write,
    end: () => quietly(writer.close()),
    cut: () => quietly(writer.abort(new TypeError("connection lost"))),
  };
}

/** An answer that streams these events and ends. It may be given any number of times. */
export const streamOf =
  (...events: object[]) =>
  () =>
    new Response(linesOf(events));
