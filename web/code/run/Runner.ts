import { isPagePath } from "@/shared/code-files";
import { toast } from "@/shared/events";
import { createStore } from "@/shared/hooks";
import { fileName } from "../files/paths";
import type { Texts } from "../files/projectFiles";
import { buildPreviewDocument, pageOfScript, usesPage } from "./preview";
import { JS_WORKER_SOURCE, PYTHON_WORKER_SOURCE, startWorker } from "./workers";

const JS_RUN_LIMIT_MS = 15_000;
/** How many lines stay before a new one. */
const OUTPUT_LINE_LIMIT = 800;
const DRAW_DELAY_MS = 30;

export interface OutputLine {
  k: "out" | "err" | "sys";
  s: string;
}

interface RunState {
  isOpen: boolean;
  tab: "out" | "view";
  running: "js" | "py" | null;
  preview: { html: string; key: number } | null;
}

export function runnableKind(path: string): "js" | "py" | "html" | undefined {
  if (/\.[mc]?js$/i.test(path)) return "js";
  if (/\.py$/i.test(path)) return "py";
  return isPagePath(path) ? "html" : undefined;
}

/** Runs the project's files inside the page, and holds what the output panel shows. */
export class Runner {
  readonly store = createStore<RunState>({ isOpen: false, tab: "out", running: null, preview: null });
  readonly output = createStore<(OutputLine & { id: number })[]>([]);
  #undrawn: (OutputLine & { id: number })[] = [];
  #lastLineId = 0;
  #script: Worker | null = null;
  #python: Worker | null = null;
  #timeLimit: ReturnType<typeof setTimeout> | undefined;

  update(change: Partial<RunState>): void {
    this.store.set({ ...this.store.get(), ...change });
  }

  togglePanel(): void {
    this.update({ isOpen: !this.store.get().isOpen });
  }

  /** Lines can come by the thousand, so they are drawn in batches. */
  appendOutput({ k, s }: OutputLine): void {
    if (this.#undrawn.push({ k, s, id: ++this.#lastLineId }) > 1) return;
    setTimeout(() => {
      this.output.set([...this.output.get(), ...this.#undrawn].slice(-OUTPUT_LINE_LIMIT - 1));
      this.#undrawn = [];
    }, DRAW_DELAY_MS);
  }

  clearOutput(): void {
    this.#undrawn = [];
    this.output.set([]);
  }

  runFile(path: string, files: Texts): void {
    const kind = runnableKind(path);
    if (!kind) {
      toast("Запускать можно .js, .html и .py");
      return;
    }
    this.update({ isOpen: true });
    this.clearOutput();
    this.#note(`▶ ${path}`);
    if (kind === "html") this.#showPage(path, files);
    else if (kind === "py") this.#runPython(path, files);
    else this.#runScript(path, files);
  }

  stopRun(): void {
    this.#dropScript();
    if (this.store.get().running === "py") this.#dropPython();
    this.update({ preview: null, tab: "out" });
    this.#end("sys", "Остановлено");
  }

  dispose(): void {
    this.#dropScript();
    this.#dropPython();
  }

  #showPage(page: string, files: Texts): void {
    this.update({ tab: "view", preview: { html: buildPreviewDocument(files, page), key: Date.now() } });
  }

  #runScript(path: string, files: Texts): void {
    const text = files.get(path) ?? "";
    if (usesPage(text)) {
      const name = fileName(path);
      const page = pageOfScript(files, path);
      if (page) {
        this.#note(`${name} работает внутри страницы - открываем ${page}`);
        this.#showPage(page, files);
        return;
      }
      this.#note(
        `${name} обращается к странице (document, window). Без .html он запустится в фоне, и такие вызовы не сработают`,
      );
    }
    this.update({ tab: "out", running: "js" });
    this.#dropScript();
    this.#script = this.#start(JS_WORKER_SOURCE, "js");
    this.#timeLimit = setTimeout(() => {
      this.#dropScript();
      this.#end("err", "Остановлено: скрипт работал дольше 15 секунд");
    }, JS_RUN_LIMIT_MS);
    this.#script.postMessage(text);
  }

  #runPython(main: string, files: Texts): void {
    this.update({ tab: "out", running: "py" });
    this.#python ??= this.#start(PYTHON_WORKER_SOURCE, "py");
    this.#python.onerror = () => {
      this.#dropPython();
      this.#end("err", "Не удалось загрузить Python - проверьте интернет и запустите ещё раз");
    };
    this.#python.postMessage({ files: [...files].filter(([path]) => /\.(py|txt|csv|json)$/i.test(path)), main });
  }

  /** The code that runs in a worker can post anything too. */
  #start(source: string, kind: RunState["running"]): Worker {
    const worker = startWorker(source);
    worker.onmessage = ({ data }: MessageEvent<{ k?: unknown; s?: unknown } | null>) => {
      if (worker !== this.#script && worker !== this.#python) return;
      const { k, s = "" } = data ?? {};
      if (k !== "done") this.appendOutput({ k: k === "err" || k === "sys" ? k : "out", s: String(s) });
      else if (this.store.get().running === kind) this.#end("sys", "Готово");
    };
    return worker;
  }

  #note(s: string): void {
    this.appendOutput({ k: "sys", s });
  }

  #end(k: OutputLine["k"], s: string): void {
    clearTimeout(this.#timeLimit);
    this.update({ running: null });
    this.appendOutput({ k, s });
  }

  #dropScript(): void {
    clearTimeout(this.#timeLimit);
    this.#script?.terminate();
    this.#script = null;
  }

  #dropPython(): void {
    this.#python?.terminate();
    this.#python = null;
  }
}
