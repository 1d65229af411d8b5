import { IconPlay, IconStop } from "@/shared/icons";
import { Button, cx, Spinner } from "@/shared/ui";
import { useVoicePreview } from "./voicePreview";
import "./audio.css";

/** What a sample's button shows: a spinner while it loads, a stop mark while it plays, and else a play mark. */
export function VoiceSampleMark({ k }: { k: string }) {
  const { playing, loading } = useVoicePreview();
  if (loading === k) return <Spinner size={12} />;
  return playing === k ? <IconStop size={12} /> : <IconPlay size={12} />;
}

interface VoiceSampleButtonProps {
  /** Names the sample among all others on the page. */
  k: string;
  /** A path of the service, or any whole address. */
  path: string;
  name?: string;
  disabled?: boolean;
}

export function VoiceSampleButton({ k, path, name, disabled }: VoiceSampleButtonProps) {
  const { playing, toggle } = useVoicePreview();
  const isPlaying = playing === k;
  const invitation = name ? `Послушать образец: ${name}` : "Послушать образец";
  return (
    <Button
      variant="ghost"
      size="sm"
      className={cx("vt-play", isPlaying && "on")}
      aria-label={isPlaying ? "Остановить образец" : invitation}
      aria-pressed={isPlaying}
      title={isPlaying ? "Остановить" : "Послушать образец"}
      icon={<VoiceSampleMark k={k} />}
      disabled={disabled}
      onClick={() => toggle(k, path)}
    >
      {isPlaying ? "Стоп" : "Образец"}
    </Button>
  );
}
