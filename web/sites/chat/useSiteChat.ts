import { useCallback, useEffect, useRef, useState } from "react";
import { toast } from "@/shared/events";
import { useLatest, useWindowEvent } from "@/shared/hooks";
import type { Message, StreamEvent } from "@/shared/service";
import { getStore, refreshMe, temporaryQuestion, updateChats, without } from "@/shared/store";
import { fetchChat, renameChat } from "../editor/api";
import { createDraft } from "./draft";
import { DEFAULT_SITE_MODEL, SITE_MODELS } from "./models";
import { streamSite } from "./streamSite";
import { applyEvent, closeAnswers, type SiteEvent, type Thread } from "./thread";

interface Options {
  /** Read once: a new site gets its id from the stream. */
  chatId?: string | null;
  /** The first message of a new site. */
  start?: string;
  /** Asked when there is something to send; false keeps it back. */
  beforeSend: () => boolean;
  /** However the exchange ended. */
  afterSend: () => void;
  onCreated: (chatId: string) => void;
}

export type SiteChat = ReturnType<typeof useSiteChat>;

/** The conversation that a site is made in. An exchange outlives the screen. */
export function useSiteChat(options: Options) {
  const latest = useLatest(options);
  const [openedId] = useState(options.chatId || null);
  const [draft] = useState(() => createDraft(openedId ? "" : (options.start ?? "")));
  const [chatId, setChatId] = useState(openedId);
  // Until the chat has loaded, the list's title is the best there is.
  const [title, setTitle] = useState(() =>
    openedId ? getStore().chats.find(({ id }) => id === openedId)?.title || "Сайт" : "Новый сайт",
  );
  const [model, setModel] = useState(DEFAULT_SITE_MODEL);
  const [thread, setThread] = useState<Thread>({ messages: [], imageRun: null });
  // True until the stored chat has loaded: an empty thread before that says nothing of the site.
  const [loading, setLoading] = useState(openedId !== null);
  const [loadError, setLoadError] = useState<unknown>(null);
  const [busy, setBusy] = useState(false);
  const exchange = useRef<AbortController>(null);
  const loadRequest = useRef<AbortController>(null);

  const setMessages = (change: (messages: Message[]) => Message[]) =>
    setThread((now) => ({ ...now, messages: change(now.messages) }));

  const load = useCallback(async () => {
    if (!openedId) return;
    loadRequest.current?.abort();
    const request = new AbortController();
    loadRequest.current = request;
    setLoadError(null);
    try {
      const { messages, title, model_id } = await fetchChat(openedId, request.signal);
      if (request.signal.aborted) return;
      setThread({ messages, imageRun: null });
      setTitle(title || "Сайт");
      if (model_id && SITE_MODELS.includes(model_id)) setModel(model_id);
      setLoading(false);
    } catch (error) {
      if (!request.signal.aborted) setLoadError(error);
    }
  }, [openedId]);

  useEffect(() => {
    void load();
    return () => loadRequest.current?.abort();
  }, [load]);
  // A chat that failed for want of the service is asked for again as soon as a request reaches it.
  useWindowEvent("net-state", (online) => {
    if (online && loadError !== null) void load();
  });

  function showTitle(id: string, text: string) {
    setTitle(text);
    updateChats((chats) => chats.map((chat) => (chat.id === id ? { ...chat, title: text } : chat)));
  }

  /** Sends a ready request, or else what is typed. The waiting pictures go with either. */
  async function send(request?: string): Promise<void> {
    const { text, attachments } = draft.store.get();
    const isTyped = request === undefined;
    const content = (request ?? text).trim();
    if (exchange.current || loading || (!content && attachments.length === 0) || !latest.current.beforeSend()) return;

    const question = temporaryQuestion(content, attachments);
    setThread(({ messages }) => ({ messages: [...messages, question], imageRun: null }));
    draft.change(() => ({ text: isTyped ? "" : text, attachments: [] }));
    exchange.current = new AbortController();
    setBusy(true);

    const { signal } = exchange.current;
    let isStored = false;
    let createdId: string | undefined;

    function take(event: StreamEvent | SiteEvent) {
      isStored ||= event.e === "chat";
      if (event.e === "chat" && event.isNew) {
        createdId = event.chatId;
        setChatId(createdId);
      }
      if (event.e === "title") showTitle(event.chatId, event.title);
      setThread((now) => applyEvent(now, event, question.id));
    }

    try {
      await streamSite({ models: [model], content, attachments, chatId: chatId ?? undefined }, take, signal);
    } catch (error) {
      if (!signal.aborted) toast(error);
      if (!signal.aborted && !isStored) {
        setMessages((messages) => without(messages, question.id));
        draft.restore(isTyped ? content : "", attachments);
      }
    }

    setThread(closeAnswers);
    exchange.current = null;
    setBusy(false);
    void refreshMe();
    latest.current.afterSend();
    if (createdId) latest.current.onCreated(createdId);
  }

  const startToSend = useRef(!openedId && options.start ? send : null);
  useEffect(() => {
    void startToSend.current?.();
    startToSend.current = null;
  }, []);

  return {
    ...thread,
    chatId,
    title,
    model,
    /** Also while a failed load waits for its retry. */
    loading,
    /** What the latest load of the stored chat threw. */
    loadError,
    reload: load,
    busy,
    draft,
    setModel,
    send,
    stop: () => exchange.current?.abort(),
    append: (added: Message[]) => setMessages((messages) => [...messages, ...added]),

    rename(text: string) {
      if (!chatId || !text || text === title) return;
      showTitle(chatId, text);
      renameChat(chatId, text).catch(toast);
    },
  };
}
