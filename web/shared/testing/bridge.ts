import type { Bridge } from "@/shared/native";

type Args = Record<string, unknown>;
type Listener = (payload: unknown) => void;

/** A command's answer, an `Error` for it to fail with, or a function of its arguments that gives either. */
type Answer = ((args: Args) => unknown) | object | string | number | boolean | null;

export interface FakeBridge {
  on(command: string, answer: Answer): void;
  /** The arguments of each call so far. Bytes sent with a call are its `body`. */
  calls(command: string): Args[];
  /** Sends a native event to the page. */
  emit(event: string, payload?: unknown): void;
  /** The content of the key-value store. */
  readonly stored: Map<unknown, unknown>;
}

/** A fresh native side, for tests that import `inApp`. Events and the store work; any other command answers null. */
export function fakeBridge(answers: Record<string, Answer> = {}): FakeBridge {
  const calls: { command: string; args: Args }[] = [];
  const listeners = new Set<{ event: string; listener: Listener }>();
  const stored = new Map<unknown, unknown>();

  function emit(name: unknown, payload: unknown = null) {
    for (const { event, listener } of [...listeners]) if (event === name) listener(payload);
  }

  const table: Record<string, Answer> = {
    "plugin:event|emit": ({ event, payload }) => emit(event, payload),
    "plugin:store|get": ({ key }) => ({ value: stored.get(key) }),
    "plugin:store|set": ({ key, value }) => void stored.set(key, value),
    "plugin:store|compare_and_set"({ key, expected, value }) {
      if (JSON.stringify(stored.get(key) ?? null) !== JSON.stringify(expected ?? null)) return false;
      stored.set(key, value);
      return true;
    },
    "plugin:store|clear": () => stored.clear(),
    ...answers,
  };

  async function invoke(command: string, args: object): Promise<unknown> {
    calls.push({ command, args: { ...args } });
    const answer = table[command];
    const result: unknown = await (typeof answer === "function" ? answer({ ...args }) : answer);
    if (result instanceof Error) throw result;
    return result ?? null;
  }

  window.__qorn = {
    service: { appOrigin: "https://app.service.test", siteOrigin: "https://service.test" },
    invoke,
    async invokeWithBytes(command, args, body) {
      const result = await invoke(command, body ? { ...args, body } : args);
      return ArrayBuffer.isView(result) ? new Response(result as BufferSource) : Response.json(result);
    },
    async listen(event, listener) {
      const entry = { event, listener };
      listeners.add(entry);
      return () => listeners.delete(entry);
    },
  } satisfies Bridge;

  return {
    on(command, answer) {
      table[command] = answer;
    },
    calls: (name) => calls.filter(({ command }) => command === name).map(({ args }) => args),
    emit,
    stored,
  };
}
