import type { AssistantAvatar } from "@/shared/navigation";
import { mediaUrl } from "@/shared/service";

export function AssistantBadge({ avatar: { kind, v, color }, size }: { avatar: AssistantAvatar; size: number }) {
  const fontSize = Math.round(size * (kind === "emoji" ? 0.52 : 0.44));
  return (
    <span
      className="assistant-badge"
      style={{ width: size, height: size, borderRadius: Math.round(size * 0.28), fontSize, background: color }}
      aria-hidden="true"
    >
      {kind === "image" ? <img src={mediaUrl(v)} alt="" /> : v}
    </span>
  );
}
