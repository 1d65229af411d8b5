import { useLoad } from "@/shared/hooks";
import { creditsText } from "@/shared/text";
import { Button } from "@/shared/ui";
import { quoteRepair } from "../api";
import { sceneNumbersText } from "../texts";
import type { Director } from "../useDirector";

interface MissingVoiceProps {
  director: Director;
  jobId: string;
  /** Of the scenes, counted from 1. */
  numbers: number[];
  isStarting: boolean;
}

export function MissingVoice({ director, jobId, numbers, isStarting }: MissingVoiceProps) {
  const scenes = numbers.map((number) => number - 1);
  const { data: quote } = useLoad((signal) => quoteRepair(jobId, { mode: "voice", scenes }, signal));
  const offer = `Переозвучить ${sceneNumbersText(numbers, "сцену", "сцены")}${quote ? ` - ${creditsText(quote.credits)}` : ""}`;

  return (
    <div className="vt-notice">
      <b>В {sceneNumbersText(numbers, "сцене", "сценах")} нет голоса</b>
      <p>
        Сервис озвучки не ответил - за эти реплики не списано. Видео сцен и музыка останутся, переозвучим только эти
        реплики.
      </p>
      <Button
        size="sm"
        disabled={director.busy !== null || !quote}
        onClick={() => director.repair({ action: "revoice", scenes })}
      >
        {isStarting ? "Запускаю…" : offer}
      </Button>
    </div>
  );
}
