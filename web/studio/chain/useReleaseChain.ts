import { useState } from "react";
import { useIsMounted } from "@/shared/hooks";
import { type Attachment, apiErrorText } from "@/shared/service";
import { refreshChats, refreshMe } from "@/shared/store";
import { type AssistTask, requestAssist } from "../session/api";
import type { MediaOptions } from "../session/types";
import { FAILED_TEXT, generateAndWait } from "./generateAndWait";
import {
  CLIP_MAKER,
  COVER_MAKER,
  clipBrief,
  coverBrief,
  EMPTY_RELEASE,
  type Maker,
  type Release,
  TRACK_MAKER,
  titleOfIdea,
} from "./release";

export type StepId = "text" | "music" | "cover" | "clip";

export type ReleaseChain = ReturnType<typeof useReleaseChain>;

const assistText = async (task: AssistTask, text: string) => (await requestAssist(task, text)) ?? "";

export function useReleaseChain() {
  const [release, setRelease] = useState(EMPTY_RELEASE);
  const [running, setRunning] = useState<StepId | null>(null);
  const [error, setError] = useState<string | null>(null);
  const edit = (change: Partial<Release>) => setRelease((current) => ({ ...current, ...change }));

  const isMounted = useIsMounted();

  /** Gives at least one item, or fails: a step that brought nothing must not wipe its earlier result. */
  async function make(maker: Maker, content: string, extra: MediaOptions = {}, attachments: Attachment[] = []) {
    const order = { modelId: maker.modelId, content, options: { ...maker.options, ...extra }, attachments };
    const { chatId, media } = await generateAndWait(release.chatId, order, () => isMounted.current);
    edit({ chatId });
    const items = media.filter(({ type }) => type === maker.makes);
    if (items.length === 0) throw new Error(FAILED_TEXT);
    return items;
  }

  const { idea, instrumental, title, style } = release;
  const steps: Record<StepId, () => Promise<Partial<Release>>> = {
    async text() {
      const [lyrics, written] = await Promise.all([
        instrumental ? "" : assistText("lyrics", idea),
        assistText("style", idea),
      ]);
      return { lyrics, style: written, title: titleOfIdea(idea) };
    },
    async music() {
      const options = { style, lyrics: instrumental ? "" : release.lyrics, instrumental, title };
      return { tracks: await make(TRACK_MAKER, idea || title, options), chosenTrack: 0 };
    },
    async cover() {
      const [cover] = await make(COVER_MAKER, await assistText("image", coverBrief(release)));
      return { cover };
    },
    async clip() {
      const frames = release.cover ? [{ name: "cover.png", type: "image/png", url: release.cover.url, size: 0 }] : [];
      const [clip] = await make(CLIP_MAKER, await assistText("video", clipBrief(release)), {}, frames);
      return { clip };
    },
  };

  async function run(step: StepId) {
    setRunning(step);
    setError(null);
    await steps[step]().then(edit, (failure: unknown) => setError(apiErrorText(failure)));
    setRunning(null);
    void refreshMe();
    void refreshChats();
  }

  return { release, edit, running, error, run };
}
