import { useState } from "react";
import { IconMic } from "@/shared/icons";
import { creditsText } from "@/shared/text";
import { Button, ErrorLine } from "@/shared/ui";
import { dotted, SaveButton, useSaveWithProgress, VideoPlayer, videoFileName } from "../../kit";
import { missingScenesText, sceneNumbersText, videoLengthText } from "../texts";
import type { DirectorJob, DirectorResult } from "../types";
import type { Director } from "../useDirector";
import { MissingVoice } from "./MissingVoice";
import { RedoAllButton } from "./RedoAllButton";
import { RevoicePanel } from "./RevoicePanel";
import { ShotList } from "./ShotList";

interface ResultCardProps {
  director: Director;
  job: DirectorJob;
  result: DirectorResult;
}

export function ResultCard({ director, job, result }: ResultCardProps) {
  const { options, script, busy, jobs } = director;
  const { video, poster, credits, noVoice = [], backupVoice = [], partial = 0 } = result;
  const [isRevoicing, setRevoicing] = useState(false);
  const saver = useSaveWithProgress();
  const voiced = (script?.scenes ?? []).flatMap(({ voice }, index) => (voice?.trim() ? index : []));

  return (
    <section className="card vt-card">
      <div className="vt-head">
        <div>
          <b>{job.name}</b>
          <small>
            {dotted(
              videoLengthText(job),
              options.format,
              typeof credits === "number" && `списано ${creditsText(credits)}`,
            )}
          </small>
        </div>
        <Button disabled={busy !== null} onClick={jobs.reset}>
          Новый ролик
        </Button>
      </div>
      {job.error && <p className="err">{job.error}</p>}
      {noVoice.length > 0 && (
        <MissingVoice
          director={director}
          jobId={job.id}
          numbers={noVoice}
          isStarting={busy === "revoice" && !isRevoicing}
        />
      )}
      {backupVoice.length > 0 && (
        <p className="muted small">
          Часть реплик озвучена запасным голосом: {sceneNumbersText(backupVoice, "сцена", "сцены")}
        </p>
      )}
      {partial > 0 && <p className="vt-notice">{missingScenesText(partial)}</p>}
      <VideoPlayer className={`f${options.format.replace(":", "x")}`} src={video} poster={poster} />
      <div className="vt-actions">
        <SaveButton variant="primary" saver={saver} k="video" url={video} name={`${videoFileName(job.name)}.mp4`}>
          Сохранить ролик
        </SaveButton>
        {options.voiceover && voiced.length > 0 && !isRevoicing && (
          <Button icon={<IconMic size={14} />} disabled={busy !== null} onClick={() => setRevoicing(true)}>
            Переозвучить
          </Button>
        )}
        <RedoAllButton director={director} jobId={job.id} />
      </div>
      {isRevoicing && (
        <RevoicePanel director={director} job={job} voiced={voiced} onClose={() => setRevoicing(false)} />
      )}
      <h2 className="vt-h3">Сцены</h2>
      <ShotList director={director} job={job} saver={saver} />
      <ErrorLine e={jobs.err} />
    </section>
  );
}
