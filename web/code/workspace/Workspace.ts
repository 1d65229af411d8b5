import type { ChatReport } from "@/chat";
import { emit, toast } from "@/shared/events";
import { createStore, type ExternalStore } from "@/shared/hooks";
import type { Attachment } from "@/shared/service";
import { isStored } from "@/shared/store";
import type { LeftEditor, OpenEditor } from "../editor/openEditor";
import { type ProjectFiles, projectFiles, realDrafts, savedText, type Texts } from "../files/projectFiles";
import { importFiles } from "../import/api";
import { forgetNewProject, type Kept, keep, readKept } from "./storage";
import { changedBy, NO_TABS, type Tabs, tabsAfterAnswer, withClosed, withOpened, withReviewed } from "./tabs";

const STUDY_PROMPT = "Изучи проект: как он устроен, что за что отвечает и что улучшить в первую очередь.";
const REVEAL_DELAY_MS = 30;

export interface WorkspaceState extends ProjectFiles, Kept, Tabs {
  chat: ChatReport;
  /** The newest finished answer. */
  answerId?: string;
  /** The files whose unsaved edit differs from their saved text. */
  dirty: ReadonlySet<string>;
  /** Why the last save or write into the folder failed, until one succeeds. */
  failure?: string;
}

/** The files of one code chat: versions from its messages, the user's drafts over them, unsaved edits over those. */
export class Workspace {
  readonly store: ExternalStore<WorkspaceState>;
  /** Apart from the state, so that a keystroke draws nothing that grows with the project. */
  readonly edits = createStore<Texts>(new Map());
  readonly editorStates = new Map<string, LeftEditor>();
  editor: OpenEditor | null = null;
  /** The composer belongs to whichever chat is on screen, so a reply that comes too late must not reach it. */
  #isShown = false;

  constructor(chatId: string | null) {
    const kept = readKept(chatId);
    const chat: ChatReport = { msgs: [], atts: [], busy: false, chatId, phase: chatId ? "loading" : "ready" };
    this.store = createStore<WorkspaceState>({
      ...kept,
      ...projectFiles([], [], kept.drafts),
      ...NO_TABS,
      chat,
      dirty: new Set(),
    });
  }

  get state(): WorkspaceState {
    return this.store.get();
  }

  /** Gives the function to call when it leaves the screen. */
  show(): () => void {
    this.#isShown = true;
    this.#sendDraftsToModel();
    return () => {
      this.#isShown = false;
    };
  }

  textOf(path: string): string {
    return this.edits.get().get(path) ?? savedText(this.state, path) ?? "";
  }

  currentTexts(): Texts {
    return new Map(this.state.paths.map((path) => [path, this.textOf(path)]));
  }

  /** Takes in what the chat pane reports. */
  receive(chat: ChatReport): void {
    const before = this.state;
    const drafts = chat.chatId === before.chat.chatId ? before.drafts : this.#moveTo(chat.chatId);
    const project = projectFiles(chat.msgs, chat.atts, drafts);
    const answerId = chat.msgs.findLast(({ role, status }) => role === "assistant" && status === "done")?.id;
    if (answerId !== before.answerId) {
      for (const { path } of changedBy(project, answerId)) this.editorStates.delete(path);
    }
    // An edit that was typed and taken back must not hide the model's new text.
    this.dropEdits((path) => !before.dirty.has(path) && savedText(project, path) !== savedText(before, path));
    const tabs = tabsAfterAnswer(before, project, answerId, before.answerId);
    this.#update({ chat, ...project, ...tabs, answerId: answerId ?? before.answerId });

    // A question that the service has not stored yet may still fail, and its drafts must outlive that.
    const left = chat.busy && !chat.msgs.every(isStored) ? drafts : realDrafts(drafts, project);
    if (left.size < drafts.size || drafts !== before.drafts) this.setDrafts(left);
  }

  openFile(path: string, line?: number): void {
    this.#update(withOpened(this.state, path));
    if (line) setTimeout(() => this.editor?.reveal(line), REVEAL_DELAY_MS);
  }

  closeTab(path: string): void {
    this.#update(withClosed(this.state, path));
  }

  endReview(...paths: string[]): void {
    this.#update(withReviewed(this.state, ...paths));
  }

  edit(path: string, text: string): void {
    this.edits.set(new Map(this.edits.get()).set(path, text));
    if (this.state.dirty.has(path) !== (text !== savedText(this.state, path))) this.#update({});
  }

  /** Goes before a change of the state, which finds the dirty files anew. */
  dropEdits(isDropped: (path: string) => boolean): void {
    this.edits.set(new Map([...this.edits.get()].filter(([path]) => !isDropped(path))));
  }

  /** The `changed` drafts are sent even if the composer has an attachment of their name. */
  setDrafts(drafts: Texts, changed: string[] = []): void {
    const { chatId, msgs, atts } = this.state.chat;
    keep(chatId, { drafts });
    this.#update(projectFiles(msgs, atts, drafts));
    this.#sendDraftsToModel(changed);
  }

  /** Without a text, the last save or write went well. */
  reportFailure(failure?: string): void {
    if (failure !== this.state.failure) this.#update({ failure });
  }

  recordWritten(written: Texts): void {
    this.#link({ disk: new Map([...this.state.disk, ...written]) });
  }

  addImport(attachments: Attachment[], folder?: string): void {
    if (!this.#isShown) return;
    emit("code-setatts", (current) => [...current, ...attachments]);
    emit("code-setinput", (typed) => typed || STUDY_PROMPT);
    if (!folder) return;
    const disk = new Map(attachments.flatMap(({ name, text }) => (text === undefined ? [] : [[name, text]])));
    this.#link({ root: folder, disk });
  }

  #update(change: Partial<WorkspaceState>): void {
    const next = { ...this.state, ...change };
    const dirty = [...this.edits.get()].filter(([path, text]) => text !== savedText(next, path));
    this.store.set({ ...next, dirty: new Set(dirty.map(([path]) => path)) });
  }

  #link(change: Pick<Kept, "disk"> & Partial<Pick<Kept, "root">>): void {
    keep(this.state.chat.chatId, change);
    this.#update(change);
  }

  /** A new project takes everything along to its first id; a branch takes only the folder. Gives the drafts there. */
  #moveTo(chatId: string | null): Texts {
    const { chat, root, disk, drafts } = this.state;
    if (chat.chatId === null) {
      forgetNewProject();
      keep(chatId, { root, disk, drafts });
      return drafts;
    }
    this.dropEdits(() => true);
    this.editorStates.clear();
    keep(chatId, { root, disk });
    return readKept(chatId).drafts;
  }

  /** Puts the drafts into the composer, to go with the next message. */
  #sendDraftsToModel(changed: string[] = []): void {
    const { drafts, chat } = this.state;
    const isMissing = (path: string) => !chat.busy && !chat.atts.some(({ name }) => name === path);
    const sent = new Map([...drafts].filter(([path]) => changed.includes(path) || isMissing(path)));
    if (sent.size === 0) return;
    importFiles(sent).then(({ attachments }) => {
      // Saved again meanwhile, a draft has a newer request of its own.
      const fresh = attachments.filter(({ name }) => this.state.drafts.get(name) === sent.get(name));
      if (this.#isShown)
        replaceAttachments(
          fresh.map(({ name }) => name),
          fresh,
        );
    }, toast);
  }
}

/** Takes the composer's attachments of these names out, and puts others in. */
export function replaceAttachments(names: string[], added: Attachment[] = []): void {
  emit("code-setatts", (current) => [...current.filter(({ name }) => !names.includes(name)), ...added]);
}
