import type { Answer } from "../chat/index.ts";
import { newId, refuse, type Send, type Service } from "../core/index.ts";

export interface Call {
  name: string;
  input?: object;
  confirm?: string;
}

export interface Result {
  id: string;
  content?: string;
  image?: string;
  error?: string;
  denied?: boolean;
}

/** Plays the model. The run is done when it returns, unless it answers "paused". */
export type Plan = (run: Run) => Promise<"paused" | undefined>;

type Status = "running" | "waiting" | "done" | "paused" | "stopped" | "error";

function verdictOf({ denied, error }: Result) {
  if (denied) return { status: "denied", note: "отклонено человеком" };
  return error ? { status: "error", note: error } : { status: "ok" };
}

/** One task of the agent. It lives between the requests, each of which hears it until it needs the client again. */
export class Run {
  readonly id = newId();
  readonly accountId: string;
  readonly #answer: Answer;
  readonly #clock: Service["clock"];
  readonly #log: object[] = [];
  #status: Status = "running";
  #pending: (Call & { id: string })[] = [];
  #results = Promise.withResolvers<Result[]>();
  #listener: { send: Send; release(): void } | undefined;

  constructor(answer: Answer, clock: Service["clock"]) {
    this.accountId = answer.message.accountId;
    this.#answer = answer;
    this.#clock = clock;
    // The chat's own stop button ends the answer, and the run with it.
    answer.follow((event) => "t" in event && this.#listener?.send(event)).then(() => this.end("stopped"));
  }

  get report(): object {
    return { status: this.#status, pending: this.#pending, text: this.#answer.message.content };
  }

  get #isOver(): boolean {
    return this.#status !== "running" && this.#status !== "waiting";
  }

  async listen(send: Send): Promise<void> {
    if (this.#isOver) send({ e: "done", status: this.#status });
    else await new Promise<void>((release) => (this.#listener = { send, release }));
  }

  say(text: string): Promise<void> {
    return this.#answer.write(this.#answer.message.content ? `\n\n${text}` : text);
  }

  /** Has the client run the calls. Never returns once the run is over. Holding the step "agent.step" delays it. */
  async callAll(...calls: Call[]): Promise<Result[]> {
    await this.#clock.step("agent.step", 700);
    this.#results = Promise.withResolvers();
    if (!this.#isOver) {
      this.#status = "waiting";
      this.#pending = calls.map((call) => ({ ...call, id: newId() }));
      for (const call of this.#pending) this.#listener?.send({ e: "tool_call", ...call });
      this.#endStream({ e: "await" });
    }
    return this.#results.promise;
  }

  async call(name: string, input: object = {}): Promise<Omit<Result, "id">> {
    const [result = {}] = await this.callAll({ name, input });
    return result;
  }

  take(results: Result[]): void {
    if (this.#isOver) return;
    const idsOf = (list: { id: string }[]) => list.map(({ id }) => id).join();
    if (this.#status !== "waiting" || idsOf(results) !== idsOf(this.#pending))
      refuse(409, "Агент ждёт других результатов");
    this.#log.push(...results.map((result, index) => ({ ...this.#pending[index], ...verdictOf(result) })));
    this.#status = "running";
    this.#pending = [];
    this.#save();
    this.#results.resolve(results);
  }

  end(status: Exclude<Status, "running" | "waiting">): void {
    if (this.#isOver) return;
    this.#status = status;
    this.#pending = [];
    this.#save();
    this.#answer.finish();
    this.#endStream(status === "error" ? { e: "error", message: "Ошибка сервера" } : { e: "done", status });
  }

  #save(): void {
    this.#answer.emit({ e: "agent" }, { params: { agent: { status: this.#status, log: [...this.#log] } } });
  }

  #endStream(last: object): void {
    this.#listener?.send(last);
    this.#listener?.release();
    this.#listener = undefined;
  }
}
