import { useState } from "react";
import { stopVoicePreview } from "@/shared/audio";
import { type ErrorInfo, errorInfo } from "@/shared/errors";
import { useDebouncedRequest } from "@/shared/hooks";
import { creditsText } from "@/shared/text";
import { Button, Checkbox, ErrorLine } from "@/shared/ui";
import { QuoteLines } from "../../jobs";
import { NarratorVoicePicker } from "../../voices/NarratorVoicePicker";
import { type NarratorVoice, narratorOf } from "../../voices/narrator";
import { quoteRepair } from "../api";
import { including } from "../script/scenes";
import type { DirectorJob, DirectorQuote } from "../types";
import type { Director } from "../useDirector";

const QUOTE_DELAY_MS = 350;

/** Gives a price or a failure only for the selection that it was asked about. */
function useRevoiceQuote(jobId: string, scenes: number[], opts: NarratorVoice) {
  const [answer, setAnswer] = useState<{ key: string | null; quote?: DirectorQuote; error?: ErrorInfo }>();
  const key = scenes.length > 0 ? JSON.stringify([scenes, opts]) : null;
  useDebouncedRequest(
    async (signal) => {
      const outcome = await quoteRepair(jobId, { mode: "voice", scenes, opts }, signal).then(
        (quote) => ({ quote }),
        (error) => ({ error: errorInfo(error) }),
      );
      if (!signal.aborted) setAnswer({ key, ...outcome });
    },
    QUOTE_DELAY_MS,
    key,
  );
  return answer?.key === key ? answer : undefined;
}

interface RevoicePanelProps {
  director: Director;
  job: DirectorJob;
  /** Indexes of the scenes that have a line. */
  voiced: number[];
  onClose: () => void;
}

export function RevoicePanel({ director, job, voiced, onClose }: RevoicePanelProps) {
  const [scenes, setScenes] = useState(voiced);
  const [opts, setOpts] = useState(() => narratorOf(job.opts));
  const { quote, error } = useRevoiceQuote(job.id, scenes, opts) ?? {};
  const isBusy = director.busy !== null;

  function startText() {
    if (director.busy === "revoice") return "Запускаю…";
    if (scenes.length === 0) return "Выберите сцены";
    return quote ? `Переозвучить · ${creditsText(quote.credits)}` : "Считаю стоимость…";
  }

  const start = () =>
    director.repair({ action: "revoice", scenes: scenes.length < voiced.length ? scenes : undefined, opts });

  return (
    <div className="vt-scene">
      <b>Переозвучить</b>
      <p className="muted small">Видео сцен и музыка останутся, заново запишем выбранные реплики и смонтируем ролик.</p>
      <div className="vt-checks">
        {voiced.map((index) => (
          <Checkbox
            key={index}
            checked={scenes.includes(index)}
            disabled={isBusy}
            onChange={(checked) =>
              setScenes(checked ? including(scenes, index) : scenes.filter((other) => other !== index))
            }
          >
            Сцена {index + 1}
          </Checkbox>
        ))}
      </div>
      <NarratorVoicePicker v={opts} locked={isBusy} onChange={(change) => setOpts((now) => ({ ...now, ...change }))} />
      {quote && <QuoteLines lines={quote.lines} />}
      <ErrorLine e={error} />
      <div className="vt-actions">
        <Button disabled={isBusy || !quote} onClick={start}>
          {startText()}
        </Button>
        <Button
          variant="ghost"
          disabled={isBusy}
          onClick={() => {
            stopVoicePreview();
            onClose();
          }}
        >
          Отмена
        </Button>
      </div>
    </div>
  );
}
