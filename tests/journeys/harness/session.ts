import { type ChildProcessWithoutNullStreams, execFile, spawn } from "node:child_process";
import { once } from "node:events";
import { createInterface } from "node:readline";
import { promisify } from "node:util";
import { inProject } from "./project.ts";
import { until } from "./until.ts";

export type Environment = Record<string, string>;

/** A program that runs on the desktop, and what it has printed so far. */
export class Program {
  stdout = "";
  stderr = "";
  /** The exit status, or the name of the signal that ended it. */
  status: number | string | undefined;
  readonly #child: ChildProcessWithoutNullStreams;

  constructor(command: string, args: string[], env: Environment) {
    this.#child = spawn(command, args, { env, cwd: env.HOME });
    this.#child.stdout.setEncoding("utf8").on("data", (text) => {
      this.stdout += text;
    });
    this.#child.stderr.setEncoding("utf8").on("data", (text) => {
      this.stderr += text;
    });
    this.#child.on("error", (error) => {
      this.status = error.message;
    });
    this.#child.on("exit", (status, signal) => {
      this.status = status ?? signal ?? undefined;
    });
  }

  get pid(): number | undefined {
    return this.#child.pid;
  }

  /** The whole lines of `stdout`. */
  get lines(): string[] {
    return this.stdout.split("\n").slice(0, -1);
  }

  write(text: string): void {
    this.#child.stdin.write(text);
  }

  endInput(text: string | Uint8Array): void {
    this.#child.stdin.end(text);
  }

  exited(): Promise<number | string> {
    return until(`${this.#child.spawnfile} to exit`, () => this.status);
  }

  kill(signal: NodeJS.Signals = "SIGKILL"): Promise<number | string> {
    this.#child.kill(signal);
    return this.exited();
  }
}

/** One run of `scripts/desktop`. Everything started in it ends with it, even if the test runner is killed. */
export class Session {
  readonly env: Environment;
  readonly #script: ChildProcessWithoutNullStreams;

  private constructor(script: ChildProcessWithoutNullStreams, env: Environment) {
    this.#script = script;
    this.env = env;
  }

  static async open(): Promise<Session> {
    const script = spawn(inProject("scripts/desktop"), ["sh", "-c", "env -0 | base64 -w 0; echo; exec cat"]);
    script.stderr.pipe(process.stderr);
    for await (const line of createInterface(script.stdout)) {
      const variables = Buffer.from(line, "base64").toString().split("\0").filter(Boolean);
      return new Session(script, Object.fromEntries(variables.map((variable) => variable.split(/=(.*)/s))));
    }
    throw new Error("The desktop did not start");
  }

  /** Runs a command to its end and gives what it printed. Rejects if it fails. */
  async run(command: string, ...args: (string | number)[]): Promise<string> {
    const { stdout } = await promisify(execFile)(command, args.map(String), { env: this.env, cwd: this.env.HOME });
    return stdout;
  }

  start(command: string, args: string[] = [], env: Environment = {}): Program {
    return new Program(command, args, { ...this.env, ...env });
  }

  async close(): Promise<void> {
    const exited = once(this.#script, "exit");
    this.#script.stdin.end();
    await exited;
  }
}
