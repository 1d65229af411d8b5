import { useState } from "react";
import { IconPlus } from "@/shared/icons";
import { countText } from "@/shared/text";
import { Button, ErrorLine, Field, Input } from "@/shared/ui";
import { JobPrice } from "../../jobs";
import { secondsText } from "../../kit";
import type { DirectorJob, DirectorScript } from "../types";
import type { Director } from "../useDirector";
import { SceneEditor } from "./SceneEditor";
import { MAX_SCENES, newScene } from "./scenes";

interface ScriptEditorProps {
  director: Director;
  job: DirectorJob;
  script: DirectorScript;
}

export function ScriptEditor({ director, job, script }: ScriptEditorProps) {
  const { options, quote, busy, jobs, changeScript } = director;
  const { scenes } = script;
  const [note, setNote] = useState("");

  return (
    <section className="card vt-card">
      <div className="vt-head">
        <div>
          <b>Сценарий и раскадровка</b>
          <small>
            {countText(scenes.length, "сцена", "сцены", "сцен")} · около {secondsText(quote?.total ?? job.duration)} ·
            правьте всё, что нужно
          </small>
        </div>
      </div>
      <Field label="Название">
        <Input maxLength={70} value={script.title} onChange={(title) => changeScript({ title })} />
      </Field>
      <ol className="vt-scenes">
        {scenes.map((scene, index) => (
          <SceneEditor
            // biome-ignore lint/suspicious/noArrayIndexKey: a scene has no identity but its place, and its editor no state
            key={index}
            director={director}
            scene={scene}
            index={index}
            onChange={(changed) => changeScript({ scenes: scenes.with(index, changed) })}
            onRemove={scenes.length > 1 ? () => changeScript({ scenes: scenes.toSpliced(index, 1) }) : undefined}
          />
        ))}
      </ol>
      {scenes.length < MAX_SCENES && (
        <div>
          <Button
            size="sm"
            icon={<IconPlus size={14} />}
            onClick={() => changeScript({ scenes: [...scenes, newScene(options)] })}
          >
            Сцена
          </Button>
        </div>
      )}
      {options.music && (
        <Field label="Музыка" hint="Описание для Suno, лучше по-английски: жанр, настроение, темп. Без вокала.">
          <Input maxLength={300} value={script.music} onChange={(music) => changeScript({ music })} />
        </Field>
      )}
      <div className="hstack">
        <Input
          aria-label="Что поменять"
          maxLength={500}
          placeholder="Что поменять: короче, веселее, больше крупных планов…"
          value={note}
          onChange={setNote}
        />
        <Button
          busy={busy === "rewrite"}
          disabled={busy !== null}
          onClick={() => director.rewrite(note, () => setNote(""))}
        >
          {busy === "rewrite" ? "Переписываю…" : "Переписать сценарий"}
        </Button>
      </div>
      <JobPrice
        title="Стоимость ролика"
        quote={quote}
        note="Кредиты спишутся при запуске. Сцена, которую модель не снимет, не оплачивается - ролик соберём из остальных, её можно будет переснять."
      >
        <Button variant="primary" disabled={busy !== null || !quote || director.isHeldUp} onClick={director.start}>
          {busy === "start" ? "Запускаю…" : "Снять ролик"}
        </Button>
        <Button variant="ghost" disabled={busy !== null} onClick={jobs.reset}>
          Новая идея
        </Button>
      </JobPrice>
      <ErrorLine e={jobs.err} />
    </section>
  );
}
