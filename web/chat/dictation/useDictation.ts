import { useEffect, useState } from "react";
import { errorText } from "@/shared/errors";
import { toast } from "@/shared/events";
import { useAction, useLatest } from "@/shared/hooks";
import { VoiceRecorder } from "@/shared/recording";

const MAX_SECONDS = 180;

/** `seconds` is null unless it records. */
export function useDictation(onText: (text: string) => void) {
  const [recorder] = useState(() => new VoiceRecorder());
  const [seconds, setSeconds] = useState<number | null>(null);
  const latestOnText = useLatest(onText);

  const [start] = useAction(async () => {
    await recorder.start();
    if (recorder.recording) setSeconds(0);
  });

  const [stop, waiting] = useAction(
    async () => {
      setSeconds(null);
      const text = await recorder.stop();
      if (text) latestOnText.current(text);
      else toast("Ничего не расслышали - попробуйте ещё раз");
    },
    (error) => toast(errorText(error) ? error : "Не получилось распознать"),
  );

  const isRecording = seconds !== null;
  useEffect(() => {
    if (!isRecording) return;
    let counted = 0;
    const timer = setInterval(() => (++counted < MAX_SECONDS ? setSeconds(counted) : stop()), 1000);
    return () => clearInterval(timer);
  }, [isRecording, stop]);

  // This also drops a take that still waits for the microphone.
  useEffect(() => () => recorder.cancel(), [recorder]);

  return { seconds, waiting, start, stop };
}
