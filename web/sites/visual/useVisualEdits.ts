import { type RefObject, useState } from "react";
import { confirmDialog } from "@/shared/desktop";
import { createStore, useExternalStore } from "@/shared/hooks";
import { type Attachment, mediaUrl } from "@/shared/service";
import type { FrameCommand, FrameSelection, TextSelection } from "../preview/protocol";
import type { SiteEdit } from "./edits";

/** The time that the frame gets to report the text that is being typed. */
const SETTLE_MS = 60;

interface State {
  on: boolean;
  edits: readonly SiteEdit[];
  /** The pictures that the edits name. */
  attachments: Attachment[];
  selection: FrameSelection | null;
  /** The pictures on their way. Each will become an edit, so it counts as pending already. */
  awaited: number;
  /** Counts the times that the edits were saved or dropped: each needs the frame loaded again. */
  resets: number;
}

const NO_EDITS = { edits: [], attachments: [], selection: null };

export type VisualEdits = ReturnType<typeof useVisualEdits>;

/** The changes made on the page by hand and not saved yet. Each is shown in the frame at once. */
export function useVisualEdits(frame: RefObject<HTMLIFrameElement | null>, onDiscard: () => void) {
  // A store, because saving must read what has arrived since the click, rendered or not.
  const [store] = useState(() => createStore<State>({ on: false, awaited: 0, resets: 0, ...NO_EDITS }));
  const state = useExternalStore(store);

  const set = (changes: Partial<State>) => store.set({ ...store.get(), ...changes });
  const add = (edit: SiteEdit) => set({ edits: [...store.get().edits, edit] });
  const tell = (command: FrameCommand) => frame.current?.contentWindow?.postMessage(command, "*");

  /** The edits, with the text that was still being typed. */
  async function settle(): Promise<State> {
    tell({ veBlur: 1 });
    await new Promise((resolve) => setTimeout(resolve, SETTLE_MS));
    return store.get();
  }

  const reset = () => set({ ...NO_EDITS, resets: store.get().resets + 1 });

  function discard() {
    reset();
    onDiscard();
  }

  return {
    ...state,
    pending: state.edits.length > 0 || state.awaited > 0,
    settle,
    discard,
    enter: () => set({ on: true, selection: null }),
    /** Keeps the pending edits. */
    leave: () => set({ on: false, selection: null }),
    select: (selection: FrameSelection | null) => set({ selection }),
    setText: (i: number, text: string) => add({ i, text }),
    reset,

    async finish() {
      if ((await settle()).edits.length > 0) {
        if (!(await confirmDialog("Выйти из правки без сохранения?"))) return;
        discard();
      }
      set({ on: false, selection: null });
    },

    awaitPicture<Picture>(request: Promise<Picture>): Promise<Picture> {
      set({ awaited: store.get().awaited + 1 });
      return request.finally(() => set({ awaited: store.get().awaited - 1 }));
    },

    setPicture(i: number, picture: Attachment, gen?: SiteEdit["gen"]) {
      const { attachments, selection } = store.get();
      add({ i, src: picture.name, gen });
      set({ attachments: [...attachments, picture] });
      tell({ veSrc: i, url: mediaUrl(picture.url) });
      if (gen && selection?.kind === "img" && selection.i === i) {
        set({ selection: { ...selection, src: picture.name, gen: gen.prompt, ratio: gen.ratio } });
      }
    },

    setHref({ link }: TextSelection, href: string) {
      if (link === null) return;
      const { selection } = store.get();
      add({ i: link, href });
      tell({ veHref: link, href });
      if (selection?.kind === "text" && selection.link === link) set({ selection: { ...selection, href } });
    },

    remove({ i }: FrameSelection) {
      add({ i, remove: true });
      tell({ veHide: i });
      set({ selection: null });
    },
  };
}
