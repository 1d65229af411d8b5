import { AudioPlayer } from "@/shared/audio";
import { findModel } from "@/shared/catalog";
import { IconDownload, IconOpen } from "@/shared/icons";
import { mediaUrl } from "@/shared/service";
import { formatCount } from "@/shared/text";
import { ElapsedTimer } from "../feed/ElapsedTimer";
import { GenerationError } from "../feed/GenerationError";
import { openResult, saveResult } from "../files/results";
import { hasFailed, optionsOf } from "../session/generations";
import type { Generation } from "../session/types";
import type { StudioState } from "../session/useStudio";
import { VoiceOrb } from "./VoiceOrb";

const FILE_TITLE_LENGTH = 40;

export function VoiceOverRow({ st, g, onRestore }: { st: StudioState; g: Generation; onRestore: () => void }) {
  const { q, a } = g;
  const [item] = a.media;
  const options = optionsOf(g);
  const model = findModel(a.model_id);
  const voiceName = model?.media?.voices?.find(({ id }) => id === options.voice)?.name || options.voice || "Голос";
  const fileTitle = q.content.slice(0, FILE_TITLE_LENGTH) || "озвучка";

  return (
    <article className="vo-row">
      <VoiceOrb id={options.voice ?? ""} name={voiceName} />
      <p className="selectable" title={q.content}>
        {q.content}
      </p>
      {item ? (
        <AudioPlayer
          compact
          src={mediaUrl(item.url)}
          meta={`${voiceName} · ${model?.name ?? ""} · ${formatCount(q.content.length)} симв.`}
          actions={
            <>
              <button
                type="button"
                title="Сохранить как…"
                aria-label="Сохранить как…"
                onClick={() => saveResult(item, fileTitle)}
              >
                <IconDownload size={14} />
              </button>
              <button type="button" title="Открыть" aria-label="Открыть" onClick={() => openResult(item, fileTitle)}>
                <IconOpen size={14} />
              </button>
              <button type="button" onClick={onRestore}>
                В редактор
              </button>
            </>
          }
        />
      ) : hasFailed(g) ? (
        <GenerationError
          g={g}
          busy={st.busy}
          onAgain={() => st.generate(q.content, [], { ...options }, a.model_id || undefined)}
        />
      ) : (
        <ElapsedTimer from={a.created_at} label="Озвучиваю…" />
      )}
    </article>
  );
}
