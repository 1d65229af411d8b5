import { useEffect, useMemo, useState } from "react";
import { findModel, type MediaKind } from "@/shared/catalog";
import { toast } from "@/shared/events";
import { useExternalStore, useLatest, useWindowEvent } from "@/shared/hooks";
import type { Attachment } from "@/shared/service";
import { useChatList, useStore } from "@/shared/store";
import { type AssistTask, requestAssist } from "./api";
import { generationsOf, optionsOf } from "./generations";
import { modelOfKind, rememberModel, sessionsOfKind, startingModel } from "./models";
import { Session } from "./Session";
import type { Generation, MediaOptions, StudioProps } from "./types";

export const NO_MASK_TEXT = "Выделите область, которую нужно заменить";

/** The improved text, or null after telling the user why there is none. */
async function assist(task: AssistTask, text: string): Promise<string | null> {
  if (!text.trim()) {
    toast("Сначала опишите идею");
    return null;
  }
  return requestAssist(task, text).catch((error: unknown) => {
    toast(error);
    return null;
  });
}

export type StudioState = ReturnType<typeof useStudio>;

/** What every tool stands on: the sessions of its kind, the chosen model, the feed and the credits. */
export function useStudio(
  kind: MediaKind,
  { chatId: askedId, seed, onSession }: Pick<StudioProps, "chatId" | "seed" | "onSession">,
) {
  const chats = useStore((store) => store.chats);
  const chatList = useChatList();
  const bucket = useStore((store) => store.me?.quota?.media);
  const sessions = useMemo(() => sessionsOfKind(chats, kind), [chats, kind]);
  const newestId = sessions[0]?.id;

  const [session] = useState(() => new Session(askedId ?? (seed ? null : newestId) ?? null));
  const { chatId, loaded, added, loading, error, busy } = useExternalStore(session.state);
  const [wantsFresh, setWantsFresh] = useState(Boolean(seed));
  const [model, setModel] = useState(() =>
    startingModel(
      kind,
      seed?.model,
      sessions.find(({ id }) => id === chatId),
    ),
  );

  const msgs = useMemo(
    () => [...loaded.filter(({ id }) => !added.some((own) => own.id === id)), ...added],
    [loaded, added],
  );
  const gens = useMemo(() => generationsOf(msgs), [msgs]);

  useEffect(() => void session.open(session.state.get().chatId), [session]);
  const reportSession = useLatest(onSession);
  useEffect(() => reportSession.current?.(chatId), [chatId, reportSession]);
  useWindowEvent("msg-update", (message) => session.update(message));
  // What failed for want of the service is asked for again as soon as a request reaches it.
  useWindowEvent("net-state", (online) => {
    if (online && error !== null) void session.reload();
  });

  // The chat list may arrive after the studio has opened.
  useEffect(() => {
    const current = session.state.get();
    if (newestId && !wantsFresh && current.chatId === null && current.added.length === 0) void session.open(newestId);
  }, [session, newestId, wantsFresh]);

  // The studio opens the newest session, so until the chat list has come an empty feed says nothing of the user's work.
  const awaitsList = chatId === null && !wantsFresh && added.length === 0 && chatList.data === undefined;

  function setModelId(id: string) {
    const chosen = modelOfKind(kind, id);
    setModel(chosen);
    rememberModel(kind, chosen);
  }

  function setChatId(id: string | null) {
    setWantsFresh(id === null);
    if (id === null || id !== session.state.get().chatId) void session.open(id);
  }

  const generate = (content: string, attachments: Attachment[], options: MediaOptions, modelId = model.id) =>
    session.generate(content, attachments, options, modelId);

  /** Asks the same again, of the model that answered if it is still in the catalogue. */
  async function repeat(generation: Generation) {
    const { q, a } = generation;
    const answering = findModel(a.model_id) ?? model;
    const options = optionsOf(generation);
    const mask = session.sentMasks.get(q.id) ?? options.mask;
    if (answering.media?.mask && !mask) return toast(NO_MASK_TEXT);
    if (answering !== model && answering.kind === kind) setModelId(answering.id);
    await generate(q.content, q.attachments ?? [], { ...options, mask }, answering.id);
  }

  return {
    kind,
    model,
    modelId: model.id,
    setModelId,
    chatId,
    setChatId,
    sessions,
    msgs,
    gens,
    /** The open session's messages, or the chat list that names the session to open, are on their way. */
    loading: loading || (awaitsList && !chatList.error),
    /** Why the open session's messages, or the chat list before them, did not load; what is shown stays. */
    loadError: error ?? (awaitsList ? chatList.error : null),
    reloadSession: () => (awaitsList ? chatList.reload() : session.reload()),
    busy,
    generate,
    repeat,
    stop: () => session.stop(),
    assist,
    bucket,
    left: bucket ? Math.floor(bucket.left * 10) / 10 : null,
  };
}
