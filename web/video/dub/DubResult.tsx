import { creditsText, formatDuration } from "@/shared/text";
import { Button } from "@/shared/ui";
import { dotted, SaveButton, stripExtension, useSaveWithProgress, VideoPlayer, videoFileName } from "../kit";
import { jobFilePath } from "../processing";
import { type DubJob, languageName, voicesText } from "./dub";

export function DubResult({ job, onReset }: { job: DubJob; onReset: () => void }) {
  const saver = useSaveWithProgress();
  const { video, poster, lang, credits } = job.result ?? {};
  if (!video) return null;
  const language = languageName(lang);
  const base = videoFileName(stripExtension(job.name));
  const charged = typeof credits === "number" && `списано ${creditsText(credits)}`;
  const voices = voicesText(job);

  return (
    <section className="card vt-card">
      <header className="vt-head">
        <div>
          <b>Дубляж готов: {language}</b>
          <small>{dotted(job.name, formatDuration(job.duration), charged)}</small>
        </div>
        <Button variant="ghost" onClick={onReset}>
          Новое видео
        </Button>
      </header>
      <VideoPlayer className="f16x9" src={video} poster={poster} />
      <div className="vt-actions">
        <SaveButton variant="primary" saver={saver} k="video" url={video} name={`${base} - ${language}.mp4`}>
          Сохранить видео
        </SaveButton>
        <SaveButton saver={saver} k="tr" url={jobFilePath(job, "srt?lang=tr")} name={`${base} - ${language}.srt`}>
          Субтитры перевода .srt
        </SaveButton>
        <SaveButton saver={saver} k="src" url={jobFilePath(job, "srt?lang=src")} name={`${base} - оригинал.srt`}>
          Субтитры оригинала .srt
        </SaveButton>
      </div>
      {voices && <p className="muted small">{voices}</p>}
    </section>
  );
}
