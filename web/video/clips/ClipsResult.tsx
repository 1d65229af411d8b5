import { toast } from "@/shared/events";
import { useCopy } from "@/shared/hooks";
import { IconCheck, IconCopy } from "@/shared/icons";
import { countText, creditsText } from "@/shared/text";
import { Button } from "@/shared/ui";
import { SaveButton, type Saver, stripExtension, useSaveWithProgress, VideoPlayer, videoFileName } from "../kit";
import { jobFilePath } from "../processing";
import { type Clip, type ClipsJob, clipCaption, clipFileName, clipPlace } from "./clips";
import "./clips.css";

function ClipEntry({ clip, saver }: { clip: Clip; saver: Saver }) {
  const { copied, copy } = useCopy(() => toast("Не удалось скопировать"));
  return (
    <article className="vt-clip">
      <VideoPlayer className="f9x16" src={clip.url} poster={clip.poster} preload="none" />
      <div className="vt-clip-text selectable">
        <small className="muted">{clipPlace(clip)}</small>
        <b>{clip.title}</b>
        {clip.hook && <i>«{clip.hook}»</i>}
        <p className="muted">{clip.description}</p>
        <p className="vt-hashtags">{clip.hashtags?.join(" ")}</p>
        <div className="vt-actions">
          <SaveButton size="sm" saver={saver} k={`c${clip.i}`} url={clip.url} name={clipFileName(clip)}>
            Сохранить
          </SaveButton>
          <Button
            variant="ghost"
            size="sm"
            icon={copied ? <IconCheck size={14} /> : <IconCopy size={14} />}
            onClick={() => copy(clipCaption(clip))}
          >
            {copied ? "Скопировано" : "Подпись и хэштеги"}
          </Button>
        </div>
      </div>
    </article>
  );
}

interface ClipsResultProps {
  job: ClipsJob;
  /** How many clips were ordered. */
  count: number | undefined;
  onReset: () => void;
}

export function ClipsResult({ job, count, onReset }: ClipsResultProps) {
  const saver = useSaveWithProgress();
  const { clips = [], credits } = job.result ?? {};
  const archiveName = `Клипы - ${videoFileName(stripExtension(job.name))}.zip`;

  return (
    <section className="card vt-card">
      {job.status === "done" ? (
        <header className="vt-head">
          <div>
            <b>{countText(clips.length, "клип готов", "клипа готовы", "клипов готовы")}</b>
            {typeof credits === "number" && <small>Списано {creditsText(credits)}</small>}
          </div>
          <SaveButton variant="primary" saver={saver} k="zip" url={jobFilePath(job, "zip")} name={archiveName}>
            Сохранить все (zip)
          </SaveButton>
          <Button variant="ghost" onClick={onReset}>
            Новое видео
          </Button>
        </header>
      ) : (
        <h2 className="vt-h3">{`Готово ${clips.length} из ${count ?? "?"}`}</h2>
      )}
      {clips.map((clip) => (
        <ClipEntry key={clip.url} clip={clip} saver={saver} />
      ))}
    </section>
  );
}
