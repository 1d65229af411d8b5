import { useState } from "react";
import { IconRefresh } from "@/shared/icons";
import { Button } from "@/shared/ui";
import { dotted, fromCreditsText, SaveButton, type Saver, secondsText, VideoPlayer, videoFileName } from "../../kit";
import type { CastMember, DirectorJob, DirectorScene, SceneShot } from "../types";
import type { Director } from "../useDirector";
import { ReshootEditor } from "./ReshootEditor";

function heroesText({ hero, who = [] }: DirectorScene, cast: readonly CastMember[]) {
  return hero && (who.flatMap((place) => cast[place]?.name ?? []).join(", ") || "с героем");
}

function ShotThumbnail({ shot }: { shot: SceneShot | undefined }) {
  if (shot?.st !== "done" || !shot.url)
    return <div className="vt-thumb">{shot?.st === "error" ? "Не снялась" : "-"}</div>;
  return <VideoPlayer className="vt-thumb" src={shot.url} poster={shot.poster} preload="none" />;
}

export function ShotList({ director, job, saver }: { director: Director; job: DirectorJob; saver: Saver }) {
  const [editedIndex, setEditedIndex] = useState<number | null>(null);
  const cast = director.options.cast ?? [];

  return (
    <ol className="vt-scenes">
      {director.script?.scenes.map((scene, index) => {
        const n = index + 1;
        const shot = job.scenes?.[index];
        const price = job.quote?.scenes?.[index];
        return (
          <li key={n} className="vt-shot" data-state={shot?.st}>
            <ShotThumbnail shot={shot} />
            <div className="vt-shot-text">
              <small>
                {dotted(
                  `Сцена ${n}`,
                  secondsText(scene.dur),
                  heroesText(scene, cast),
                  shot?.st === "error" && shot.error,
                )}
              </small>
              {index === editedIndex ? (
                <ReshootEditor director={director} scene={scene} index={index} onClose={() => setEditedIndex(null)} />
              ) : (
                <>
                  <p className="selectable">{scene.visual}</p>
                  <div className="vt-actions">
                    <Button
                      size="sm"
                      icon={<IconRefresh size={14} />}
                      disabled={director.busy !== null}
                      onClick={() => setEditedIndex(index)}
                    >
                      {dotted("Переснять", price !== undefined && fromCreditsText(price))}
                    </Button>
                    {shot?.url && (
                      <SaveButton
                        variant="ghost"
                        size="sm"
                        saver={saver}
                        k={`s${index}`}
                        url={shot.url}
                        name={`${videoFileName(job.name)} - сцена ${n}.mp4`}
                      >
                        Файл
                      </SaveButton>
                    )}
                  </div>
                </>
              )}
            </div>
          </li>
        );
      })}
    </ol>
  );
}
