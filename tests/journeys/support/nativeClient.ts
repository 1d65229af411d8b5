import { build } from "vite";
import type { Page } from "../harness/index.ts";
import { inProject } from "../harness/project.ts";

/** The part of `web/shared/native` that journeys call. Its own types are the pages' compiler's to read. */
interface NativeClient {
  http: {
    fetch(url: string, options?: RequestInit): Promise<Response>;
  };
  fs: {
    readTextFile(path: string): Promise<string>;
    writeTextFile(path: string, text: string): Promise<null>;
  };
  dialog: {
    open(options: { title: string; filter?: { name: string; extensions: string[] } }): Promise<string[]>;
    save(options: { title: string; name: string }): Promise<string | null>;
  };
}

declare global {
  /** In a page that has been given it. */
  const native: NativeClient;
}

/** Gives the page the real client of the native runtime, as `native`. */
export async function loadNativeClient(page: Page): Promise<void> {
  const built = await build({
    configFile: false,
    logLevel: "warn",
    build: {
      write: false,
      lib: {
        entry: inProject("web/shared/native/index.ts"),
        name: "native",
        formats: ["iife"],
      },
    },
  });
  const [bundle] = [built].flat();
  if (!bundle || !("output" in bundle)) throw new Error("Nothing was bundled");
  await page.evaluate((code) => {
    const script = document.createElement("script");
    script.textContent = code;
    document.head.append(script);
  }, bundle.output[0].code);
}
