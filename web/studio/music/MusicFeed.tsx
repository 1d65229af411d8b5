import { useState } from "react";
import type { MediaItem } from "@/shared/service";
import { ActionButtons } from "../actions/ActionButtons";
import { ActionSheet } from "../actions/ActionSheet";
import { useResultActions } from "../actions/useResultActions";
import { PlainResult } from "../feed/PlainResult";
import { SessionFeed } from "../frame/SessionFeed";
import { StudioIntro } from "../frame/StudioIntro";
import { optionsOf, resultKey } from "../session/generations";
import type { Generation } from "../session/types";
import type { StudioState } from "../session/useStudio";
import { actionOptions, restoreToForm } from "./form";
import { ClipRow, type Disclosure, TrackRow, WaitingRow } from "./rows";
import { MUSIC_IDEAS } from "./texts";
import type { MusicFormState } from "./useMusicForm";

/** Something that is open on one result of the feed at most. */
function useOneOpen(): (key: string) => Disclosure {
  const [openKey, setOpenKey] = useState<string | null>(null);
  return (key) => ({ isOpen: key === openKey, toggle: () => setOpenKey(key === openKey ? null : key) });
}

export function MusicFeed({ st, music: { form, edit } }: { st: StudioState; music: MusicFormState }) {
  const actions = useResultActions(st, { get: () => form.style ?? "", tune: () => actionOptions(form) });
  const lyricsOf = useOneOpen();
  const moreOf = useOneOpen();

  function resultRow(g: Generation, item: MediaItem, index: number) {
    const key = resultKey(g, index);
    if (item.type === "video") return <ClipRow key={key} g={g} item={item} />;
    if (item.type === "image") return <PlainResult key={key} item={item} />;
    const more = actions.list(g, item).length > 0 ? moreOf(key) : undefined;
    const onEdit = optionsOf(g).action ? undefined : () => edit(restoreToForm(form, st.model, g));
    return (
      <TrackRow key={key} g={g} item={item} index={index} lyrics={lyricsOf(key)} more={more} onEdit={onEdit}>
        {more?.isOpen && (
          <div className="st-acts">
            <ActionButtons a={actions} g={g} index={index} item={item} busy={st.busy} />
          </div>
        )}
        {actions.sheet?.key === key && (
          <ActionSheet
            a={actions}
            sh={actions.sheet}
            kind="music"
            style={form.style}
            setStyle={(style) => edit({ style })}
            busy={st.busy}
          />
        )}
      </TrackRow>
    );
  }

  return (
    <div className="st-feed st-tracks">
      <SessionFeed
        st={st}
        intro={
          <StudioIntro
            st={st}
            title="Какую песню напишем?"
            ideas={MUSIC_IDEAS}
            onIdea={(description) => edit({ description })}
          />
        }
      >
        {st.gens.flatMap((g) =>
          g.a.media.length === 0 ? (
            <WaitingRow key={g.a.id} st={st} g={g} />
          ) : (
            g.a.media.map((item, index) => resultRow(g, item, index))
          ),
        )}
      </SessionFeed>
    </div>
  );
}
