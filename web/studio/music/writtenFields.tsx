// The two fields that the service can fill in from the description.
import { IconSparkle } from "@/shared/icons";
import { Chip, Input, TextArea } from "@/shared/ui";
import { StudioField } from "../controls/fields";
import { lacksLyrics } from "./form";
import { MUSIC_STYLE_TAGS } from "./texts";
import type { MusicFormState, WritingTask } from "./useMusicForm";

const LINK_LABELS: Record<WritingTask, { idle: string; running: string }> = {
  lyrics: { idle: "Написать текст", running: "Пишу…" },
  style: { idle: "Подобрать", running: "Подбираю…" },
};

function WriteLink({ music: { writing, write }, task }: { music: MusicFormState; task: WritingTask }) {
  return (
    <button type="button" className="st-link" disabled={writing !== null} onClick={() => write(task)}>
      <IconSparkle size={12} />
      {LINK_LABELS[task][writing === task ? "running" : "idle"]}
    </button>
  );
}

export function LyricsField({ music }: { music: MusicFormState }) {
  const { model, form, edit } = music;
  return (
    <StudioField label="Текст песни" hint={<WriteLink music={music} task="lyrics" />}>
      <TextArea
        aria-label="Текст песни"
        rows={9}
        placeholder={"[Куплет 1]\n…\n[Припев]\n…"}
        value={form.lyrics ?? ""}
        onChange={(lyrics) => edit({ lyrics })}
      />
      {lacksLyrics(form, model) && (
        <small className="muted">{model.name} поёт только по тексту: напишите его или нажмите «Написать текст»</small>
      )}
    </StudioField>
  );
}

export function StyleField({ music }: { music: MusicFormState }) {
  const { style = "" } = music.form;
  const setStyle = (next: string) => music.edit({ style: next });
  return (
    <StudioField label="Стиль музыки" hint={<WriteLink music={music} task="style" />}>
      <Input
        aria-label="Стиль музыки"
        placeholder="инди-поп, женский вокал, 110 bpm"
        value={style}
        onChange={setStyle}
      />
      <div className="st-tags">
        {MUSIC_STYLE_TAGS.map((tag) => (
          <Chip key={tag} onClick={() => setStyle(style ? `${style}, ${tag}` : tag)}>
            + {tag}
          </Chip>
        ))}
      </div>
    </StudioField>
  );
}
