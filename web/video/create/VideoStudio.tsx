import { mediaPrice, modelsOfKind } from "@/shared/catalog";
import { cx } from "@/shared/ui";
import {
  ModelStrip,
  SessionFeed,
  StudioGoButton,
  StudioIntro,
  type StudioProps,
  StudioScreen,
  useCmdEnter,
  useFileDropPaste,
  useResultActions,
  useStudio,
} from "@/studio";
import { OptionFields } from "./OptionFields";
import { PictureFields } from "./PictureFields";
import { PromptField } from "./PromptField";
import { VIDEO_PROMPT_IDEAS } from "./texts";
import { useVideoForm } from "./useVideoForm";
import { VideoCard } from "./VideoCard";
import "./create.css";

export function VideoStudio(props: StudioProps) {
  const st = useStudio("video", props);
  const video = useVideoForm(st, props.seed);
  const actions = useResultActions(st);
  const { drag, onPaste, ...dropHandlers } = useFileDropPaste(video.addPictures);
  useCmdEnter(video.submit);

  return (
    <StudioScreen st={st} models={<ModelStrip st={st} list={modelsOfKind("video")} />} onPaste={onPaste}>
      <div className="st-split">
        <aside className={cx("st-panel long", drag && "drag")} {...dropHandlers}>
          <PictureFields {...video} />
          <PromptField st={st} video={video} />
          <OptionFields {...video} />
          <StudioGoButton
            st={st}
            price={mediaPrice(st.model, video.params)}
            disabled={!video.isComplete}
            onGo={video.submit}
          />
        </aside>
        <div className="st-feed vs-feed">
          <SessionFeed
            st={st}
            intro={
              <StudioIntro
                st={st}
                title="Какое видео снимем?"
                ideas={VIDEO_PROMPT_IDEAS}
                onIdea={(prompt) => video.edit({ prompt })}
              />
            }
          >
            {st.gens.map((g) => (
              <VideoCard key={g.a.id} st={st} g={g} video={video} actions={actions} />
            ))}
          </SessionFeed>
        </div>
      </div>
    </StudioScreen>
  );
}
