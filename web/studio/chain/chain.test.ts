import { act, renderHook } from "@testing-library/react";
import { afterEach, beforeEach, expect, test, vi } from "vitest";
import { aMessage, fakeService, reply, streamOf } from "@/shared/testing";
import { EMPTY_RELEASE, filesOf, titleOfIdea } from "./release";
import { type StepId, useReleaseChain } from "./useReleaseChain";

const OLD_TRACK = { type: "audio", url: "/old.mp3" } as const;
const NEW_TRACK = { type: "audio", url: "/new.mp3" } as const;
const CHAT = { e: "chat", chatId: "c" };
const POLL = "GET /api/messages/a";

function openChain(routes: Parameters<typeof fakeService>[0]) {
  const service = fakeService({ "POST /api/chat": streamOf(CHAT, { e: "pending", id: "a" }), ...routes });
  const { result, unmount } = renderHook(useReleaseChain);
  act(() =>
    result.current.edit({ idea: "Море, лето", style: "рок", lyrics: "ля", tracks: [OLD_TRACK], chosenTrack: 1 }),
  );
  const run = (step: StepId) =>
    act(async () => {
      const running = result.current.run(step);
      await vi.advanceTimersByTimeAsync(30 * 60_000);
      await running;
    });
  return { service, chain: result, run, unmount };
}

beforeEach(() => void vi.useFakeTimers());
afterEach(() => void vi.useRealTimers());

test("a song is waited for through a lost connection", async () => {
  const answers = [new Error("offline"), aMessage({ status: "pending" }), aMessage({ media: [NEW_TRACK] })];
  const { chain, run } = openChain({ [POLL]: () => answers.shift() });
  await run("music");
  expect(chain.current).toMatchObject({ error: null, release: { tracks: [NEW_TRACK], chosenTrack: 0, chatId: "c" } });
});

test.each([
  ["stays pending", { [POLL]: aMessage({ status: "pending" }) }, "Не получилось", 240],
  ["ends without sound", { [POLL]: aMessage({ media: [{ type: "image", url: "/a.png" }] }) }, "Не получилось", 1],
  ["fails later", { [POLL]: aMessage({ status: "error", error: "Сбой" }) }, "Сбой", 1],
  ["is lost", { [POLL]: reply(404, { error: "Нет такого" }) }, "Нет такого", 1],
  ["fails at once", { "POST /api/chat": streamOf(CHAT, { e: "error", id: "a", message: "Отказ" }) }, "Отказ", 0],
])("a song that %s fails its step and keeps the earlier tracks", async (_, routes, error, polls) => {
  const { service, chain, run } = openChain(routes);
  await run("music");
  expect(chain.current).toMatchObject({ error, running: null, release: { tracks: [OLD_TRACK] } });
  expect(service.sent(POLL)).toHaveLength(polls);
});

test("leaving the view stops the asking", async () => {
  const { service, run, unmount } = openChain({
    [POLL]: () => {
      unmount();
      return aMessage({ status: "pending" });
    },
  });
  await run("music");
  expect(service.sent(POLL)).toHaveLength(1);
});

test("without vocals no lyrics are written or sent", async () => {
  const { service, chain, run } = openChain({ "POST /api/assist": { text: "джаз" }, "POST /api/chat": streamOf() });
  act(() => chain.current.edit({ instrumental: true }));
  await run("text");
  act(() => chain.current.edit({ idea: "", lyrics: "ля" }));
  await run("music");
  expect(service.sent("POST /api/assist").map(({ body }) => body)).toEqual([{ task: "style", text: "Море, лето" }]);
  expect(service.sent("POST /api/chat")[0]?.body).toMatchObject({
    content: "Море",
    media: { style: "джаз", lyrics: "", instrumental: true, title: "Море" },
  });
});

test.each([
  ["«Море» и лето", "Трек - обложка.png"],
  [" AC/DC: дорога\nдомой. Рок", "ACDC дорогадомой - обложка.png"],
  ["я".repeat(50), `${"я".repeat(40)} - обложка.png`],
])("the idea %j names its files", (idea, name) => {
  const files = filesOf({ ...EMPTY_RELEASE, title: titleOfIdea(idea), cover: { type: "image", url: "/a.png" } });
  expect(files.map((file) => file.name)).toEqual([name]);
});

test("the cover and the clip are drawn from their briefs into the chain's chat, each keeping the other", async () => {
  const COVER = { type: "image", url: "/cover.webp" };
  const CLIP = { type: "video", url: "/clip.mp4" };
  const made = { "nano-banana": COVER, "grok-imagine": CLIP };
  const { service, chain, run } = openChain({
    "POST /api/assist": ({ body }) => ({ text: `по заданию ${(body as { task: string }).task}` }),
    "POST /api/chat": ({ body }) => {
      const { models } = body as { models: [keyof typeof made] };
      return streamOf(CHAT, { e: "media", id: "a", media: [made[models[0]]] })();
    },
  });
  act(() => chain.current.edit({ title: "Море", chatId: "c" }));
  await run("cover");
  await run("clip");
  await run("cover");

  expect(service.sent("POST /api/assist").map(({ body }) => body)).toEqual([
    {
      task: "image",
      text: "Обложка музыкального релиза без текста и букв. Песня «Море», стиль: рок. Идея: Море, лето",
    },
    {
      task: "video",
      text: "Оживить обложку трека: Море, лето. Стиль музыки: рок. Плавное движение камеры, атмосфера клипа",
    },
    expect.objectContaining({ task: "image" }),
  ]);
  expect(service.sent("POST /api/chat").map(({ body }) => body)).toEqual([
    {
      chatId: "c",
      models: ["nano-banana"],
      content: "по заданию image",
      media: { aspect: "1:1", count: 1 },
      attachments: [],
    },
    {
      chatId: "c",
      models: ["grok-imagine"],
      content: "по заданию video",
      media: { aspect: "9:16", duration: 6, resolution: "480p" },
      attachments: [{ name: "cover.png", type: "image/png", url: "/cover.webp", size: 0 }],
    },
    expect.objectContaining({ models: ["nano-banana"] }),
  ]);
  expect(chain.current.release).toMatchObject({ tracks: [OLD_TRACK], cover: COVER, clip: CLIP });
});
