import { type ComponentProps, type SyntheticEvent, useRef, useState } from "react";
import { isAbortError } from "@/shared/errors";
import { emit } from "@/shared/events";
import { useWindowEvent } from "@/shared/hooks";

declare module "@/shared/events" {
  interface WindowEvents {
    /** The player with this identifier is starting; all others pause. */
    "qorn-audio-play": string;
  }
}

const PLAYBACK_SPEEDS = [1, 1.25, 1.5, 2, 0.75];
const STOPPED = { playing: false, failed: false, time: 0, duration: 0 };

/** Follows the audio element that is given `audioProps`. */
export function usePlayback() {
  const audio = useRef<HTMLAudioElement>(null);
  const [id] = useState(() => Math.random().toString(36).slice(2));
  const [state, setState] = useState(STOPPED);
  const [speed, setSpeed] = useState(1);
  const update = (change: Partial<typeof STOPPED>) => setState((current) => ({ ...current, ...change }));

  useWindowEvent("qorn-audio-play", (starting) => {
    if (starting !== id) audio.current?.pause();
  });

  function toggle() {
    if (state.playing) return audio.current?.pause();
    emit("qorn-audio-play", id);
    audio.current?.play().catch((error: unknown) => {
      // A pause that comes before the sound has started aborts the start; nothing is wrong with the file.
      if (!isAbortError(error)) update({ playing: false, failed: true });
    });
  }

  function seek(seconds: number) {
    if (!audio.current || !state.duration) return;
    const time = Math.min(state.duration, Math.max(0, seconds));
    audio.current.currentTime = time;
    update({ time });
  }

  function cycleSpeed() {
    const next = PLAYBACK_SPEEDS[PLAYBACK_SPEEDS.indexOf(speed) + 1] ?? 1;
    setSpeed(next);
    // The default rate is the one that the element returns to when its source changes.
    if (audio.current) Object.assign(audio.current, { playbackRate: next, defaultPlaybackRate: next });
  }

  function readDuration({ currentTarget: { duration } }: SyntheticEvent<HTMLAudioElement>) {
    update({ duration: Number.isFinite(duration) ? duration : 0 });
  }

  const audioProps: ComponentProps<"audio"> = {
    ref: audio,
    preload: "metadata",
    onLoadedMetadata: readDuration,
    onDurationChange: readDuration,
    onTimeUpdate: ({ currentTarget }) => update({ time: currentTarget.currentTime }),
    onPlay: () => update({ playing: true, failed: false }),
    onPause: () => update({ playing: false }),
    onError: () => update({ playing: false, failed: true }),
    onEmptied: () => update(STOPPED),
    onEnded: ({ currentTarget }) => {
      currentTarget.currentTime = 0;
      update({ playing: false, time: 0 });
    },
  };

  return { ...state, speed, toggle, seek, cycleSpeed, audioProps };
}
