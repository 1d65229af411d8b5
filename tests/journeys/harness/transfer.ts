import type { Page } from "./page.ts";
import { until } from "./until.ts";

interface Outcome<Reply> {
  reply: Reply;
  progress: unknown[];
  seconds: number;
  error?: string;
}

interface TransferringWindow {
  __qorn: {
    service: { appOrigin: string };
    invoke(command: string, args: object): Promise<unknown>;
  };
  transferOutcome?: Outcome<unknown>;
}

/**
 * Starts an upload or a download, one at a time, and leaves the driver free meanwhile. `url` is a path of the service.
 * The result waits for the end, and rejects with the command's error text.
 */
export async function transfer<Reply = unknown>(
  page: Page,
  command: "upload_file" | "download_save" | "download_open",
  args: { url: string },
): Promise<() => Promise<Outcome<Reply>>> {
  await page.evaluate(
    (name, values) => {
      const own = window as unknown as TransferringWindow;
      const progress: unknown[] = [];
      const started = performance.now();
      const end = (reply: unknown, error?: string) => {
        const seconds = (performance.now() - started) / 1000;
        own.transferOutcome = { reply, progress, seconds, error };
      };
      own.transferOutcome = undefined;
      own.__qorn
        .invoke(name, {
          ...values,
          url: own.__qorn.service.appOrigin + values.url,
          onProgress: {
            onmessage: (message: unknown) => progress.push(message),
          },
        })
        .then(end, (error: Error) => end(null, error.message));
    },
    command,
    args,
  );
  return async () => {
    const outcome = await until(`the end of ${command}`, () =>
      page.evaluate(() => (window as unknown as TransferringWindow).transferOutcome),
    );
    if (outcome.error) throw new Error(outcome.error);
    return outcome as Outcome<Reply>;
  };
}
