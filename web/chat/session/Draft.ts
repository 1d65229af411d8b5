import { createRef } from "react";
import type { LocalFile } from "@/shared/desktop";
import { errorText } from "@/shared/errors";
import { toast } from "@/shared/events";
import { createStore, type ExternalStore } from "@/shared/hooks";
import { type Attachment, upload } from "@/shared/service";

/** A file so large that it goes from the disk, with progress. */
export interface LargeUpload {
  id: string;
  name: string;
  pct: number;
}

export interface DraftState {
  text: string;
  attachments: Attachment[];
  /** All uploads in flight, the large ones among them. */
  uploading: number;
  largeUploads: LargeUpload[];
}

export interface Question {
  text: string;
  attachments: Attachment[];
}

export const hasContent = ({ text, attachments }: DraftState) => text.trim() !== "" || attachments.length > 0;

const newUploadId = () => `att-${Date.now()}-${Math.random().toString(36).slice(2, 7).padEnd(5, "0")}`;

/** What the composer holds. It has a store of its own, so that a keystroke draws nothing but the composer. */
export class Draft {
  readonly store: ExternalStore<DraftState>;
  readonly field = createRef<HTMLTextAreaElement>();

  constructor(question: Question) {
    this.store = createStore<DraftState>({ ...question, uploading: 0, largeUploads: [] });
  }

  get state(): DraftState {
    return this.store.get();
  }

  update(change: Partial<DraftState>): void {
    this.store.set({ ...this.state, ...change });
  }

  /** Puts the caret at the end, after a delay that lets the new text be drawn. */
  focus(delayMs = 0): void {
    setTimeout(() => {
      const field = this.field.current;
      field?.focus();
      field?.setSelectionRange(field.value.length, field.value.length);
    }, delayMs);
  }

  fill(text: string, focusDelayMs?: number): void {
    this.update({ text });
    this.focus(focusDelayMs);
  }

  /** Adds words after what is there, with a space between. */
  append(words: string): void {
    const { text } = this.state;
    this.fill(/\S$/.test(text) ? `${text} ${words}` : text + words, 20);
  }

  take(): Question {
    const { text, attachments } = this.state;
    this.update({ text: "", attachments: [] });
    return { text: text.trim(), attachments };
  }

  /** Takes back a question that was not sent, but never over what the user has put here since. */
  giveBack(question: Question): void {
    const { text, attachments } = this.state;
    this.update({
      text: text.trim() ? text : question.text,
      attachments: attachments.length > 0 ? attachments : question.attachments,
    });
  }

  detach(url: string): void {
    this.update({ attachments: this.state.attachments.filter((attachment) => attachment.url !== url) });
  }

  /** Uploads the files one after another. */
  async attach(files: readonly LocalFile[]): Promise<void> {
    for (const file of files) {
      const id = newUploadId();
      this.update({ uploading: this.state.uploading + 1 });
      try {
        const attachment = await (file.path && file.data.length === 0 ? this.#uploadLarge(file, id) : upload(file));
        this.update({ attachments: [...this.state.attachments, attachment] });
      } catch (error) {
        if (errorText(error) !== "cancelled") toast(`${file.name}: ${errorText(error)}`);
      }
      const { uploading, largeUploads } = this.state;
      this.update({ uploading: uploading - 1, largeUploads: largeUploads.filter((row) => row.id !== id) });
    }
  }

  #uploadLarge(file: LocalFile, id: string): Promise<Attachment> {
    this.update({ largeUploads: [...this.state.largeUploads, { id, name: file.name, pct: 0 }] });
    const onProgress = (sent: number, total: number) => {
      const pct = total ? Math.round((sent / total) * 100) : 0;
      this.update({ largeUploads: this.state.largeUploads.map((row) => (row.id === id ? { ...row, pct } : row)) });
    };
    return upload(file, null, { id, onProgress });
  }
}
