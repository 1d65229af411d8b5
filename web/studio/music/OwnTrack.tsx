import { MUSIC_INPUTS } from "@/shared/catalog";
import { IconClose, IconMusic } from "@/shared/icons";
import { IconButton, Segmented } from "@/shared/ui";
import { DropButton } from "../controls/attachments";
import { StudioField } from "../controls/fields";
import { CoverTile } from "./CoverTile";
import type { MusicFormState } from "./useMusicForm";

const mebibytes = (bytes: number) => (bytes / 2 ** 20).toFixed(1).replace(".", ",");

/** The user's own recording, and what to do with it. */
export function OwnTrack({ music: { model, form, edit, pickOwnTrack } }: { music: MusicFormState }) {
  const { ownTrack, input } = form;
  return (
    <>
      {ownTrack ? (
        <div className="card st-own">
          <CoverTile small tintKey={ownTrack.name} />
          <span className="grow">
            <b className="ellipsis">{ownTrack.name}</b>
            <small className="muted">Ваш трек · {mebibytes(ownTrack.size)} МБ</small>
          </span>
          <IconButton label="Убрать трек" onClick={() => edit({ ownTrack: undefined })}>
            <IconClose size={13} />
          </IconButton>
        </div>
      ) : (
        <DropButton
          icon={<IconMusic size={20} />}
          title="Загрузите свой трек"
          note="MP3, WAV или M4A до 10 МБ, до 8 минут. Только музыку, на которую у вас есть права"
          onClick={pickOwnTrack}
        />
      )}
      {input && (
        <StudioField label="Что сделать" hint={MUSIC_INPUTS[input].hint}>
          <Segmented
            className="st-inputs"
            label="Что сделать"
            items={(model.media?.inputs ?? []).map((id) => [id, MUSIC_INPUTS[id].label])}
            value={input}
            onChange={(next) => edit({ input: next })}
          />
        </StudioField>
      )}
    </>
  );
}
