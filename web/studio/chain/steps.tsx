// The four steps of a release, in their order.
import { AudioPlayer } from "@/shared/audio";
import { findModel, ModelAvatar, mediaPrice } from "@/shared/catalog";
import { mediaUrl } from "@/shared/service";
import { Checkbox, cx, Field, Input, TextArea } from "@/shared/ui";
import { formatCredits } from "../frame/credits";
import { ChainStep } from "./ChainStep";
import { CLIP_MAKER, COVER_MAKER, type Maker, TRACK_MAKER } from "./release";
import type { ReleaseChain } from "./useReleaseChain";

interface StepProps {
  chain: ReleaseChain;
}

function PriceNote({ maker, name, after = "" }: { maker: Maker; name: string; after?: string }) {
  const model = findModel(maker.modelId);
  return (
    <>
      {model && <ModelAvatar model={model} size={16} />}
      {`${name} · ${formatCredits(model ? mediaPrice(model, maker.options) : 0)} кр.${after}`}
    </>
  );
}

export function TextStep({ chain }: StepProps) {
  const { release, edit } = chain;
  const isWritten = Boolean(release.lyrics || release.style);
  return (
    <ChainStep
      chain={chain}
      id="text"
      note="GPT-6 mini · 2 быстрых запроса"
      done={isWritten}
      ready={release.idea.trim() !== ""}
      input={
        <TextArea
          aria-label="Идея"
          rows={2}
          placeholder="О чём песня: «летний инди-поп про поездку на море с друзьями, женский вокал»"
          value={release.idea}
          onChange={(idea) => edit({ idea })}
        />
      }
      option={
        <Checkbox checked={release.instrumental} onChange={(instrumental) => edit({ instrumental })}>
          Без вокала
        </Checkbox>
      }
    >
      {isWritten && (
        <div className="chain-words">
          <Field label="Название">
            <Input value={release.title} onChange={(title) => edit({ title })} />
          </Field>
          <Field label="Стиль">
            <Input value={release.style} onChange={(style) => edit({ style })} />
          </Field>
          {!release.instrumental && (
            <Field label="Текст">
              <TextArea rows={8} value={release.lyrics} onChange={(lyrics) => edit({ lyrics })} />
            </Field>
          )}
        </div>
      )}
    </ChainStep>
  );
}

export function MusicStep({ chain }: StepProps) {
  const { tracks, chosenTrack, style } = chain.release;
  const note = <PriceNote maker={TRACK_MAKER} name="Suno" after=" · два варианта" />;
  return (
    <ChainStep chain={chain} id="music" note={note} done={tracks.length > 0} ready={style !== ""}>
      {tracks.map(({ url, title }, index) => {
        const variant = `Вариант ${index + 1}`;
        const choose = () => chain.edit({ chosenTrack: index });
        return (
          // A label would not do: it ignores clicks on the player's own controls.
          <div key={url} className={cx("chain-track", index === chosenTrack && "on")} onClickCapture={choose}>
            <input
              type="radio"
              name="chain-track"
              aria-label={variant}
              checked={index === chosenTrack}
              onChange={choose}
            />
            <AudioPlayer compact src={mediaUrl(url)} title={title || variant} />
          </div>
        );
      })}
    </ChainStep>
  );
}

export function CoverStep({ chain }: StepProps) {
  const { tracks, cover } = chain.release;
  const note = <PriceNote maker={COVER_MAKER} name="Nano Banana" />;
  return (
    <ChainStep chain={chain} id="cover" note={note} done={cover !== undefined} ready={tracks.length > 0}>
      {cover && <img className="chain-cover" src={mediaUrl(cover.url)} alt="Обложка" draggable={false} />}
    </ChainStep>
  );
}

export function ClipStep({ chain }: StepProps) {
  const { cover, clip } = chain.release;
  const note = <PriceNote maker={CLIP_MAKER} name="Grok Imagine · вертикальный, 6 секунд" />;
  return (
    <ChainStep chain={chain} id="clip" note={note} done={clip !== undefined} ready={cover !== undefined}>
      {/* biome-ignore lint/a11y/useMediaCaption: the clip has no sound */}
      {clip && <video className="chain-clip" src={mediaUrl(clip.url)} controls playsInline loop />}
    </ChainStep>
  );
}
