import { cx } from "@/shared/ui";
import { voiceOrbColour } from "../frame/colours";

export function VoiceOrb({ id, name, pulsing }: { id: string; name: string; pulsing?: boolean }) {
  return (
    <span className={cx("vo-orb", pulsing && "pulsing")} style={{ color: voiceOrbColour(id) }} aria-hidden>
      <span>{name.charAt(0).toUpperCase()}</span>
    </span>
  );
}
