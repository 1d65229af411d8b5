import { checkedRequest } from "./api";
import { parseObject } from "./reply";

/** One JSON object a line. Lines that do not parse are skipped, and so is a last one without its line feed. */
export async function* readEvents<Event>({ body }: Response): AsyncGenerator<Event> {
  if (!body) return;
  const reader = body.getReader();
  const decoder = new TextDecoder();
  let unfinished = "";
  try {
    for (let chunk = await reader.read(); !chunk.done; chunk = await reader.read()) {
      const lines = decoder.decode(chunk.value, { stream: true }).split("\n");
      lines[0] = unfinished + lines[0];
      unfinished = lines.pop() ?? "";
      for (const line of lines) {
        const event = parseObject(line);
        if (event) yield event as Event;
      }
    }
  } finally {
    // Closes the connection when the consumer leaves early.
    reader.cancel().catch(() => {});
  }
}

/** Posts `body` and reports the reply's events as they arrive. Resolves when the reply ends. */
export async function apiStream<Event>(
  path: string,
  body: unknown,
  onEvent: (event: Event) => void,
  signal?: AbortSignal,
): Promise<void> {
  const response = await checkedRequest(path, { method: "POST", body, signal });
  for await (const event of readEvents<Event>(response)) {
    signal?.throwIfAborted();
    try {
      onEvent(event);
    } catch {
      // One event that a screen cannot take must not cost the rest of the answer.
    }
  }
}
