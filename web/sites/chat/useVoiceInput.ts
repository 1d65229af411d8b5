import { useEffect, useState } from "react";
import { errorText } from "@/shared/errors";
import { toast } from "@/shared/events";
import { useAction, useIsMounted, usePolling } from "@/shared/hooks";
import { SPEECH_RATE, startTake, type Take } from "@/shared/recording";
import { transcribeFile } from "@/shared/service";

const LONGEST_SECONDS = 120;
/** Anything less is a slip of the finger. */
const LEAST_BYTES = 2000;

/** Records a take and hands over its text. `seconds` is null while nothing is being recorded. */
export function useVoiceInput(onText: (text: string) => void) {
  const [take, setTake] = useState<Take | null>(null);
  const [seconds, setSeconds] = useState(0);
  const isMounted = useIsMounted();
  useEffect(() => take?.discard, [take]);

  const [start] = useAction(async () => {
    const started = await startTake();
    // The user may have left while the system asked about the microphone.
    if (!isMounted.current) return started.discard();
    setSeconds(0);
    setTake(started);
  });

  const [stop, recognising] = useAction(
    async () => {
      const file = take?.finish(SPEECH_RATE)?.file;
      setTake(null);
      if (!file || file.data.length < LEAST_BYTES) return;
      const text = (await transcribeFile(file, { speakers: false, summary: false })).text?.trim();
      if (text) onText(text);
      else toast("Ничего не расслышали - попробуйте ещё раз");
    },
    (error) => toast(errorText(error) || "Не получилось распознать"),
  );

  usePolling(() => setSeconds((now) => now + 1), take && 1000);
  useEffect(() => {
    if (take && seconds >= LONGEST_SECONDS) void stop();
  }, [take, seconds, stop]);

  return { seconds: take && seconds, recognising, start, stop };
}
