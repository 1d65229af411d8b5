import { useState } from "react";
import { pickFiles } from "@/shared/desktop";
import { toast } from "@/shared/events";
import { useAction, useFileDrop } from "@/shared/hooks";
import { IconWave } from "@/shared/icons";
import { Button, Checkbox, cx, ViewBody, ViewHeader } from "@/shared/ui";
import { TranscriptCard } from "./TranscriptCard";
import { useTranscription } from "./useTranscription";
import "./transcription.css";

const RECORDING_NAME = /\.(mp3|m4a|wav|ogg|webm|flac|opus|aac)$/i;

export function TranscribeView({ onOpen }: { onOpen: (chatId: string) => void }) {
  const [speakers, setSpeakers] = useState(true);
  const [summary, setSummary] = useState(true);
  const { transcribe, busyWith, result } = useTranscription({ speakers, summary });

  const [pick] = useAction(async () => {
    const [file] = await pickFiles("audio");
    if (file) void transcribe(file);
  });

  const isDragging = useFileDrop((files) => {
    const file = files.find(({ name }) => RECORDING_NAME.test(name));
    if (file) void transcribe(file);
    else toast("Нужна запись: mp3, m4a, wav, ogg, webm, flac, opus или aac");
  });

  return (
    <section className="view">
      <ViewHeader title="Расшифровка встреч" sub="Запись созвона - в текст по участникам, итоги и задачи" />
      <ViewBody width="narrow">
        <div className={cx("card transcript-drop", isDragging && "on")}>
          <div className="icon-tile st-empty-ic">
            <IconWave />
          </div>
          <b>
            {isDragging
              ? "Отпустите - начнём расшифровку"
              : "Выберите или перетащите запись: mp3, m4a, wav, ogg, webm, flac"}
          </b>
          <small className="muted">
            Час разговора в mp3 - около 28 МБ. Цена зависит от длины записи, кредиты списываются только за готовую
            стенограмму.
          </small>
          <div className="transcript-options">
            <Checkbox checked={speakers} onChange={setSpeakers}>
              Разделить по участникам
            </Checkbox>
            <Checkbox checked={summary} onChange={setSummary}>
              Сделать итоги и задачи в новом чате (GPT-6.1)
            </Checkbox>
          </div>
          <Button variant="primary" icon={<IconWave size={14} />} busy={busyWith !== null} onClick={pick}>
            <span className="ellipsis">{busyWith === null ? "Выбрать запись" : `Расшифровываем «${busyWith}»…`}</span>
          </Button>
        </div>
        {result && <TranscriptCard transcript={result} onOpen={onOpen} />}
      </ViewBody>
    </section>
  );
}
