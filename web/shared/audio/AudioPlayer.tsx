import type { ReactNode } from "react";
import { IconPlay } from "@/shared/icons";
import { fetchBytes as fetchFromService } from "@/shared/service";
import { cx } from "@/shared/ui";
import { formatClock } from "./formatClock";
import { SeekBar } from "./SeekBar";
import { usePlayback } from "./usePlayback";
import { type FetchBytes, useWaveform } from "./useWaveform";
import "./audio.css";

interface Props {
  src: string;
  title?: string;
  /** For a title that was cut short: its whole text. */
  titleTooltip?: string;
  meta?: string;
  cover?: string;
  /** Plain `button` elements; the player gives them its own look. */
  actions?: ReactNode;
  compact?: boolean;
  /** Reads the file for its waveform. */
  fetchBytes?: FetchBytes;
}

export function AudioPlayer({
  src,
  title,
  titleTooltip,
  meta,
  cover,
  actions,
  compact = false,
  fetchBytes = fetchFromService,
}: Props) {
  const { playing, failed, time, duration, speed, toggle, seek, cycleSpeed, audioProps } = usePlayback();
  const waveform = useWaveform(src, fetchBytes);
  const playLabel = playing ? "Пауза" : "Слушать";

  return (
    <div className={cx("ap", compact && "compact", playing && "playing")}>
      <audio src={src} {...audioProps} />
      {cover && !compact && <img className="ap-cover" src={cover} alt="" />}
      <button type="button" className="ap-play" aria-label={playLabel} title={playLabel} onClick={toggle}>
        {playing ? <span className="ap-pause" /> : <IconPlay size={compact ? 14 : 16} />}
      </button>
      <div className="ap-main">
        {(title || meta) && (
          <div className="ap-head">
            {title && (
              <b className="ellipsis" title={titleTooltip}>
                {title}
              </b>
            )}
            {meta && <small className="ellipsis">{meta}</small>}
          </div>
        )}
        <SeekBar {...waveform} time={time} duration={duration} onSeek={seek} onToggle={toggle} />
        <div className="ap-foot">
          <span className="ap-time">
            {formatClock(time)} / {formatClock(duration)}
          </span>
          {failed && (
            <span className="err" role="alert">
              Не получилось воспроизвести - откройте файл
            </span>
          )}
          <div className="ap-actions">
            <button type="button" title="Скорость" onClick={cycleSpeed}>
              {String(speed).replace(".", ",")}×
            </button>
            {actions}
          </div>
        </div>
      </div>
    </div>
  );
}
