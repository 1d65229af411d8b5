import { modelById } from "../catalog.ts";
import { chatsOf } from "../chat/index.ts";
import type { Account, Service } from "../core/index.ts";
import { type LibraryItem, listInLibrary } from "../library.ts";
import { allJobs, isActive, type Job } from "./jobs.ts";

const TOOL_NAMES = { clips: "Нарезка", dub: "Дубляж", director: "Режиссёр" };

const linkTo = ({ tool, id }: Job) => `/video?tab=${tool}&job=${id}`;

function studioItems(service: Service, account: Account) {
  const { messages } = chatsOf(service);
  return messages.where({ accountId: account.id, role: "assistant" }).flatMap((answer) => {
    const model = modelById(answer.model_id ?? "");
    if (model?.kind !== "video") return [];
    const { id, chatId, status, error, created_at } = answer;
    const video = answer.media[0]?.url;
    return {
      id,
      source: "studio",
      title: messages.get(answer.group_id ?? "")?.content || "Видео",
      status: status === "done" || status === "error" ? status : "running",
      sub: model.name,
      created_at,
      error,
      video,
      download: video,
      href: `/video?chat=${chatId}`,
    };
  });
}

function toolItem(job: Job) {
  const { id, tool, name, progress, error, created_at } = job;
  const result = job.status === "done" ? job.result : undefined;
  const [firstClip] = result?.clips ?? [];
  return {
    id,
    source: tool,
    title: name,
    status: isActive(job) ? "running" : job.status,
    progress,
    sub: TOOL_NAMES[tool],
    created_at,
    error,
    video: firstClip?.url ?? result?.video,
    poster: firstClip?.poster ?? result?.poster,
    download: firstClip ? `/api/tools/video/${id}/zip` : result?.video,
    href: linkTo(job),
    count: result?.clips?.length,
  };
}

function mediaItems(job: Job): LibraryItem[] {
  const { video, poster, clips } = job.result ?? {};
  const place = { chatTitle: job.name, source: job.tool, href: linkTo(job), createdAt: job.created_at };
  const made = clips ?? (video ? [{ url: video, poster }] : []);
  return made.map(({ url, poster: cover }) => ({ ...place, type: "video", url, cover }));
}

/** Lists what the studio and the tools have made: in "Мои видео", and the tools' results in the media library too. */
export function feed(service: Service): void {
  const jobs = allJobs(service);
  listInLibrary(service, ({ id }) => jobs.where({ accountId: id, status: "done" }).flatMap(mediaItems));

  service.app.get("/api/video/library", (c) => {
    const account = service.accounts.require(c);
    // A script is work worth listing; an upload that was never started is not.
    const listed = jobs
      .where({ accountId: account.id })
      .filter(({ tool, status }) => tool === "director" || status !== "draft");
    const items = [...studioItems(service, account), ...listed.map(toolItem)];
    return c.json({ items: items.sort((a, b) => b.created_at - a.created_at) });
  });
}
