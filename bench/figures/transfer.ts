import { execFileSync } from "node:child_process";
import { randomBytes } from "node:crypto";
import { appendFileSync, rmSync, writeFileSync } from "node:fs";
import { readProcFile } from "../../tests/journeys/harness/processes.ts";
import type { Program } from "../../tests/journeys/harness/session.ts";
import { transfer } from "../../tests/journeys/harness/transfer.ts";
import { until } from "../../tests/journeys/harness/until.ts";
import { inTurns, type Measure } from "../figure.ts";
import { settle } from "../usage.ts";

const ROUNDS = 3;

function writeGibibyte(path: string): void {
  const mebibyte = randomBytes(1024 * 1024);
  for (let count = 0; count < 1024; count++) appendFileSync(path, mebibyte);
}

function statusMiB({ pid = 0 }: Program, field: "VmRSS" | "VmHWM"): number {
  return Number(readProcFile(pid, "status").match(`${field}:\\s+(\\d+)`)?.[1]) / 1024;
}

/**
 * Each side starts with nothing left for the disk to write, or it would pay for what the side before it, or the test
 * file, left in the page cache.
 */
function onAQuietDisk(side: () => Promise<number>): () => Promise<number> {
  return () => {
    execFileSync("sync");
    return side();
  };
}

/** From now on the peak counts, so that the launch's own is not taken for growth. */
function resetPeak({ pid = 0 }: Program): void {
  writeFileSync(`/proc/${pid}/clear_refs`, "5");
}

export const measure: Measure = async ({ app, desktop, standin }) => {
  const { token } = standin.user;
  const { origin, files } = standin.service;
  const path = app.dataPath("large.bin");
  writeGibibyte(path);
  const page = await app.launch();
  await settle(app.process);
  const memoryBefore = statusMiB(app.process, "VmRSS");
  resetPeak(app.process);

  async function curlSeconds(url: string, ...args: string[]): Promise<number> {
    const trust = ["--cacert", standin.environment.QORN_STANDIN_CERT ?? ""];
    const common = ["--fail", "-H", `Authorization: Bearer ${token}`, "-w", "%{time_total}"];
    const output = desktop.path("curl.out");
    const seconds = await desktop.session.run("curl", ...trust, ...common, ...args, "-o", output, origin + url);
    rmSync(output);
    return Number(seconds);
  }

  let url = "";
  const up = await inTurns(ROUNDS, {
    floor: onAQuietDisk(() => curlSeconds("/api/upload", "-F", `file=@${path}`)),
    value: onAQuietDisk(async () => {
      const upload = { url: "/api/upload", token, path, id: "bench", form: {} };
      const { reply, seconds } = await (await transfer<{ body: string }>(page, "upload_file", upload))();
      url = JSON.parse(reply.body).url;
      if (files.at(url)?.size !== 2 ** 30) throw new Error(`The upload gave ${reply.body}`);
      return seconds;
    }),
  });

  let opened = 0;
  const down = await inTurns(ROUNDS, {
    floor: onAQuietDisk(() => curlSeconds(url)),
    value: onAQuietDisk(async () => {
      const download = { url, token, name: "large.bin" };
      const { seconds } = await (await transfer(page, "download_open", download))();
      rmSync(await until("the opened file", () => desktop.opened()[opened]));
      opened++;
      return seconds;
    }),
  });

  const goal = { ratio: 1 / 0.8 };
  return [
    { name: "1 GiB up, beside curl", unit: "s", ...up, goal },
    { name: "1 GiB down, beside curl", unit: "s", ...down, goal },
    {
      name: "Peak memory in transfers, beside idle",
      unit: "MiB",
      value: statusMiB(app.process, "VmHWM"),
      floor: memoryBefore,
      goal: { value: Math.floor(memoryBefore + 32) },
    },
  ];
};
