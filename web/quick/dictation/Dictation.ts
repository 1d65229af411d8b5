import { hideDictation, pasteText, showOwnWindow } from "@/shared/desktop";
import { friendlyError } from "@/shared/errors";
import { createStore } from "@/shared/hooks";
import { VoiceRecorder } from "@/shared/recording";
import { ApiError } from "@/shared/service";
import { isSignedIn, SIGN_IN_HINT } from "../session";

interface Notice {
  message: string;
  shownMs: number;
}

type PillView = { state: "idle" | "rec" | "wait" } | { state: "err"; message: string };

const SIGNED_OUT: Notice = { message: SIGN_IN_HINT, shownMs: 2500 };
const NOTHING_HEARD: Notice = { message: "Ничего не расслышали", shownMs: 1500 };
const NOT_PASTED: Notice = { message: "Текст в буфере обмена - вставьте его сами", shownMs: 3000 };

const failureNotice = (error: unknown): Notice => ({
  message: error instanceof ApiError ? error.message : friendlyError(error),
  shownMs: 3500,
});

/** Push-to-talk. The user may begin the next dictation while the last one is still being recognised. */
export class Dictation {
  readonly view = createStore<PillView>({ state: "idle" });
  /** Set while the keys are held. */
  #keys: { released: Promise<void>; release: () => void } | null = null;
  /** Settles when every dictation so far has ended, with a failure that there was no moment to show. */
  #done: Promise<Notice | null> = Promise.resolve(null);
  #presses = 0;
  #finishTimer: ReturnType<typeof setTimeout> | undefined;

  start(): void {
    if (this.#keys) return;
    clearTimeout(this.#finishTimer);
    let release = () => {};
    const released = new Promise<void>((resolve) => {
      release = resolve;
    });
    this.#keys = { released, release };
    this.#done = this.#dictate(++this.#presses, released, this.#done);
  }

  stop(): void {
    this.#keys?.release();
    this.#keys = null;
  }

  async #dictate(press: number, released: Promise<void>, earlier: Promise<Notice | null>): Promise<Notice | null> {
    const heard = await this.#listen(press, released).catch(failureNotice);
    // Whoever holds the keys learns at once why nothing is recorded, even while an earlier text waits to be pasted.
    if (typeof heard !== "string" && press === this.#presses) this.view.set({ state: "err", message: heard.message });
    // Texts are pasted in the order of speech.
    const unshown = await earlier;
    const notice = typeof heard === "string" ? await this.#paste(heard).catch(failureNotice) : heard;
    if (press === this.#presses) {
      this.#end(notice ?? unshown);
      return null;
    }
    // The pill is a newer dictation's now, and the paste has hidden it.
    void showOwnWindow();
    return notice === NOTHING_HEARD ? unshown : (notice ?? unshown);
  }

  async #listen(press: number, released: Promise<void>): Promise<string | Notice> {
    if (!(await isSignedIn())) return SIGNED_OUT;
    const recorder = new VoiceRecorder();
    this.view.set({ state: "rec" });
    // In this order even when the keys were let go first: a recorder that has not begun cannot be stopped.
    await recorder.start();
    await released;
    if (press === this.#presses) this.view.set({ state: "wait" });
    return (await recorder.stop()) || NOTHING_HEARD;
  }

  async #paste(text: string): Promise<Notice | null> {
    // While the shortcut is held the whole keyboard is ours, and the keystroke would not reach the other program.
    while (this.#keys) await this.#keys.released;
    return (await pasteText(text, true)) === "pasted" ? null : NOT_PASTED;
  }

  #end(notice: Notice | null): void {
    const finish = () => {
      this.view.set({ state: "idle" });
      void hideDictation();
    };
    if (!notice) {
      finish();
      return;
    }
    this.view.set({ state: "err", message: notice.message });
    void showOwnWindow();
    this.#finishTimer = setTimeout(finish, notice.shownMs);
  }
}
