import type { AssistantAvatar } from "@/shared/navigation";
import { mediaUrl } from "@/shared/service";

export function AssistantBadge({ avatar: { kind, v, color }, size }: { avatar: AssistantAvatar; size: number }) {
  return (
    <span
      className="assistant-badge"
      style={{ width: size, height: size, fontSize: size * 0.46, background: color }}
      aria-hidden="true"
    >
      {kind === "image" ? <img src={mediaUrl(v)} alt="" /> : v}
    </span>
  );
}
