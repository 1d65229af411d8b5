import type { LocalFile } from "@/shared/desktop";
import { isPicture } from "@/shared/desktop";
import { friendlyError } from "@/shared/errors";
import { toast } from "@/shared/events";
import { createStore } from "@/shared/hooks";
import { type Attachment, upload } from "@/shared/service";

interface DraftState {
  text: string;
  attachments: Attachment[];
  /** In flight. */
  uploads: number;
}

export type Draft = ReturnType<typeof createDraft>;

/** A clipboard gives every picture the same name, while a site tells its pictures apart by name. */
export function namePasted(file: LocalFile, index: number): LocalFile {
  if (file.name && file.name !== "image.png") return file;
  const subtype = file.type.split("/")[1] || "png";
  return { ...file, name: `foto-${Date.now()}-${index + 1}.${subtype === "jpeg" ? "jpg" : subtype}` };
}

/** What the composer holds. It lies outside the editor's state, so that a keystroke redraws the composer alone. */
export function createDraft(text: string) {
  const store = createStore<DraftState>({ text, attachments: [], uploads: 0 });
  const change = (changes: (now: DraftState) => Partial<DraftState>) =>
    store.set({ ...store.get(), ...changes(store.get()) });

  return {
    store,
    change,

    async attach(files: LocalFile[], chatId: string | null): Promise<void> {
      for (const file of files.filter(isPicture)) {
        change(({ uploads }) => ({ uploads: uploads + 1 }));
        try {
          const stored = await upload(file, { chatId });
          change(({ attachments }) => ({ attachments: [...attachments, stored] }));
        } catch (error) {
          toast(`${file.name}: ${friendlyError(error)}`);
        }
        change(({ uploads }) => ({ uploads: uploads - 1 }));
      }
    },

    /** Puts back what could not be sent, ahead of whatever was typed meanwhile. */
    restore(sentText: string, sent: Attachment[]) {
      change((now) => ({
        text: [sentText, now.text].filter(Boolean).join("\n"),
        attachments: [...sent, ...now.attachments],
      }));
    },
  };
}
