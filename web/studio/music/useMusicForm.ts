import { useState } from "react";
import { type LocalFile, pickFiles } from "@/shared/desktop";
import { toast } from "@/shared/events";
import { useLatest } from "@/shared/hooks";
import type { StudioSeed } from "@/shared/navigation";
import { uploadAll } from "../files/uploadAll";
import type { StudioState } from "../session/useStudio";
import { useToolForm } from "../session/useToolForm";
import { attachmentsToSend, firstGap, fitToModel, optionsToSend } from "./form";

export type WritingTask = "lyrics" | "style";

export type MusicFormState = ReturnType<typeof useMusicForm>;

const isAudio = ({ type, name }: LocalFile) => type.startsWith("audio/") || /\.(mp3|wav|m4a|aac|ogg|flac)$/i.test(name);

export function useMusicForm(st: StudioState, seed: StudioSeed | undefined) {
  const { model } = st;
  const [form, edit] = useToolForm(model, { description: seed?.prompt ?? "", mode: "simple" }, fitToModel);
  const [writing, setWriting] = useState<WritingTask | null>(null);
  const latestModel = useLatest(model);
  const gap = firstGap(form, model);

  async function takeOwnTrack(files: readonly LocalFile[]) {
    if (files.length === 0) return;
    const file = files.find(isAudio);
    if (!file) return toast("Нужен аудиофайл: MP3, WAV или M4A");
    if (!model.media?.inputs?.length) return toast(`${model.name} не работает со своим треком - выберите Suno`);
    const [ownTrack] = await uploadAll([file]);
    // Another model may have been chosen during the upload.
    if (ownTrack) edit((current) => fitToModel({ ...current, mode: "track", ownTrack }, latestModel.current));
  }

  async function write(task: WritingTask) {
    setWriting(task);
    const written = await st.assist(task, form.description || form.style || "");
    if (written) edit({ [task]: written });
    setWriting(null);
  }

  function submit() {
    if (gap) toast(gap);
    else if (!st.busy) void st.generate(form.description.trim(), attachmentsToSend(form), optionsToSend(form, model));
  }

  return {
    model,
    form,
    edit,
    isComplete: gap === undefined,
    writing,
    write,
    takeOwnTrack,
    pickOwnTrack: () => void pickFiles("audio").then(takeOwnTrack, toast),
    submit,
  };
}
