import { VoiceSampleButton } from "@/shared/audio";
import { IconCheck, IconTrash } from "@/shared/icons";
import { cx, IconButton } from "@/shared/ui";
import type { OwnVoice } from "./api";
import { GENDER_LABELS, lifetimeText } from "./rules";

interface OwnVoiceRowProps {
  voice: OwnVoice;
  isChosen: boolean;
  locked: boolean;
  onPick: () => void;
  onDelete: () => void;
}

export function OwnVoiceRow({ voice, isChosen, locked, onPick, onDelete }: OwnVoiceRowProps) {
  const { id, name, gender, expired } = voice;
  const sample = expired ? undefined : voice.preview || voice.sample;
  return (
    <div className={cx("card vt-voice", isChosen && "on")}>
      {/* biome-ignore lint/a11y/useSemanticElements: the whole row is the control, and a check mark shows its state */}
      <button type="button" role="radio" aria-checked={isChosen} disabled={locked || expired} onClick={onPick}>
        <span className="grow">
          <b className="ellipsis">{name}</b>
          <small className={expired ? "err" : "muted"}>
            {GENDER_LABELS[gender]} · {lifetimeText(voice, Date.now())}
          </small>
        </span>
        {isChosen && <IconCheck />}
      </button>
      {sample && <VoiceSampleButton k={`my:${id}`} path={sample} name={name} disabled={locked} />}
      <IconButton
        label={`Удалить голос ${name}`}
        title="Удалить голос"
        className="danger"
        disabled={locked}
        onClick={onDelete}
      >
        <IconTrash size={14} />
      </IconButton>
    </div>
  );
}
