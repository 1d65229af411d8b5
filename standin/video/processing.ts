import { readFileSync, rmSync } from "node:fs";
import { checked, is, readJson, refuse, type Service } from "../core/index.ts";
import { zip } from "../samples/index.ts";
import { clips } from "./clips.ts";
import { dub, subtitles } from "./dub.ts";
import { jobsOf } from "./jobs.ts";
import type { Options, VideoJob } from "./tool.ts";

const PATH = "/api/tools/video";
const TOOLS = { clips, dub };
const LIMITS = { maxMb: 4096, maxMin: 240 };
/** No upload is looked into: each is taken to be this long. */
const SOURCE_SECONDS = 754;

const isTool = is.oneOf("clips", "dub");

function priced(tool: VideoJob["tool"], asked: Options = {}): Pick<VideoJob, "opts" | "quote"> {
  const opts = Object.keys(asked).length > 0 ? asked : TOOLS[tool].suggested;
  const lines = TOOLS[tool].price(opts, Math.ceil(SOURCE_SECONDS / 60));
  const sum = (unit: "credits" | "requests") => lines.reduce((total, line) => total + (line[unit] ?? 0), 0);
  return { opts, quote: { credits: sum("credits"), requests: sum("requests"), model: "Test LLM", lines } };
}

/** Clips and dubbing: the jobs on one uploaded video. */
export function processing(service: Service): void {
  const { app, accounts, files } = service;
  const jobs = jobsOf<VideoJob>(service, "clips", "dub");

  app.get("/api/video/options", (c) => {
    accounts.require(c);
    return c.json({ limits: LIMITS });
  });

  app.get(PATH, (c) => {
    const listed = jobs.list(accounts.require(c));
    const { tool } = checked(c.req.query(), { tool: isTool });
    return c.json({ jobs: listed.filter((job) => job.tool === tool) });
  });

  app.post(PATH, async (c) => {
    const account = accounts.require(c);
    const { tool, name } = checked(c.req.query(), { tool: isTool, name: is.string });
    if (c.req.header("content-type") !== "application/octet-stream") refuse(415, "Неверный запрос: нужен сам файл");
    const source = await files.addStream(name, c.env.incoming);
    rmSync(files.pathOf(source));
    files.rows.remove(source);
    if (source.size === 0) refuse(400, "В файле нет видео");
    const draft = priced(tool);
    return c.json({ job: jobs.addDraft(account, { tool, name, duration: SOURCE_SECONDS, ...draft }), ...draft });
  });

  app.get(`${PATH}/:id`, (c) => c.json({ job: jobs.require(c) }));

  app.post(`${PATH}/:id`, async (c) => {
    const job = jobs.require(c);
    const { action, opts } = await readJson(c, {
      action: is.oneOf("quote", "start", "cancel"),
      opts: is.optional(is.record),
    });
    if (action === "cancel") {
      jobs.cancel(job);
      return c.json({ ok: true });
    }
    if (job.status !== "draft") refuse(409, "Задача уже запущена");
    const draft = priced(job.tool, opts);
    jobs.rows.update(job, draft);
    if (action === "quote") return c.json(draft);

    const failing = { stages: ["audio", "stt"], finish: () => refuse(500, "В видео не нашлось речи") };
    const work = /сломайся/i.test(job.name) ? failing : TOOLS[job.tool].plan(service, job);
    jobs.start(accounts.require(c), job, { ...work, credits: job.quote.credits });
    return c.json({ job });
  });

  app.delete(`${PATH}/:id`, (c) => {
    jobs.remove(jobs.require(c));
    return c.json({ ok: true });
  });

  app.get(`${PATH}/:id/zip`, (c) => {
    const made = jobs.require(c).result?.clips ?? refuse(404, "Клипов ещё нет");
    const bytes = made.flatMap(({ url }) => files.at(url) ?? []).map((file) => readFileSync(files.pathOf(file)));
    const archive = zip(Object.fromEntries(bytes.map((content, index) => [`${index + 1}.mp4`, content])));
    return c.body(new Uint8Array(archive), 200, { "content-type": "application/zip" });
  });

  app.get(`${PATH}/:id/srt`, (c) => {
    const job = jobs.require(c);
    const { lang } = checked(c.req.query(), { lang: is.oneOf("tr", "src") });
    if (job.tool !== "dub" || job.status !== "done") refuse(404, "Субтитров ещё нет");
    return c.text(subtitles(lang === "tr" ? String(job.opts.lang) : "оригинал"));
  });
}
