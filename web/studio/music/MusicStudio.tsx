import { mediaPrice, modelsOfKind } from "@/shared/catalog";
import { cx } from "@/shared/ui";
import { useFileDropPaste } from "../files/useFileDropPaste";
import { ModelStrip } from "../frame/ModelStrip";
import { StudioGoButton } from "../frame/StudioGoButton";
import { StudioScreen } from "../frame/StudioScreen";
import type { StudioProps } from "../session/types";
import { useCmdEnter } from "../session/useCmdEnter";
import { useStudio } from "../session/useStudio";
import { tracksText } from "./form";
import { MusicFeed } from "./MusicFeed";
import { MusicFields } from "./MusicFields";
import { useMusicForm } from "./useMusicForm";
import "./music.css";

export function MusicStudio(props: StudioProps) {
  const st = useStudio("music", props);
  const music = useMusicForm(st, props.seed);
  const { drag, onDrop, onDragOver, onDragLeave } = useFileDropPaste(music.takeOwnTrack);
  useCmdEnter(music.submit);
  const tracks = st.model.media?.tracks ?? 1;

  return (
    <StudioScreen st={st} models={<ModelStrip st={st} list={modelsOfKind("music")} />}>
      <div className="st-split">
        <aside className={cx("st-panel long", drag && "drag")} {...{ onDrop, onDragOver, onDragLeave }}>
          <MusicFields music={music} />
          <p className="muted small">{tracksText(tracks)} · обычно 1-2 минуты</p>
          <StudioGoButton st={st} price={mediaPrice(st.model)} disabled={!music.isComplete} onGo={music.submit} />
        </aside>
        <MusicFeed st={st} music={music} />
      </div>
    </StudioScreen>
  );
}
