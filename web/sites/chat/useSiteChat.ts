import { useEffect, useRef, useState } from "react";
import { toast } from "@/shared/events";
import { useLatest } from "@/shared/hooks";
import type { Message, StreamEvent } from "@/shared/service";
import { refreshMe, temporaryQuestion, updateChats, without } from "@/shared/store";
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
  const [title, setTitle] = useState("Новый сайт");
  const [model, setModel] = useState(DEFAULT_SITE_MODEL);
  const [thread, setThread] = useState<Thread>({ messages: [], imageRun: null });
  const [loading, setLoading] = useState(openedId !== null);
  const [busy, setBusy] = useState(false);
  const exchange = useRef<AbortController>(null);

  const setMessages = (change: (messages: Message[]) => Message[]) =>
    setThread((now) => ({ ...now, messages: change(now.messages) }));

  useEffect(() => {
    if (!openedId) return;
    const request = new AbortController();
    fetchChat(openedId, request.signal)
      .then(({ messages, title, model_id }) => {
        setThread({ messages, imageRun: null });
        setTitle(title || "Сайт");
        if (model_id && SITE_MODELS.includes(model_id)) setModel(model_id);
      })
      .catch((error) => request.signal.aborted || toast(error))
      .finally(() => request.signal.aborted || setLoading(false));
    return () => request.abort();
  }, [openedId]);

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
    loading,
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
