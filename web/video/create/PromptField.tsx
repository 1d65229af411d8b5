import { TextArea } from "@/shared/ui";
import { HeroPicker, ImproveChip, StudioField, type StudioState } from "@/studio";
import { MAX_PROMPT_LENGTH } from "./form";
import type { VideoFormState } from "./useVideoForm";

export function PromptField({ st, video }: { st: StudioState; video: VideoFormState }) {
  const { model, form, edit } = video;
  const isAnimating = form.pictureMode === "frames";
  const label = isAnimating && form.pictures.length > 0 ? "Что происходит" : "Сценарий";
  const placeholder = isAnimating
    ? "Как оживить кадр: движение, эмоции, звук, реплики"
    : model.media?.skin?.placeholder || "Опишите сцену";
  const setPrompt = (prompt: string) => edit({ prompt });

  return (
    <StudioField label={label} hint={`${form.prompt.length}/${MAX_PROMPT_LENGTH}`}>
      <TextArea
        aria-label={label}
        rows={6}
        maxLength={MAX_PROMPT_LENGTH}
        placeholder={placeholder}
        value={form.prompt}
        onChange={setPrompt}
      />
      <div className="hstack wrap">
        {model.media?.i2v && <HeroPicker picked={form.heroes} onPick={video.addHero} />}
        <ImproveChip st={st} task="video" prompt={form.prompt} onImproved={setPrompt} />
      </div>
    </StudioField>
  );
}
