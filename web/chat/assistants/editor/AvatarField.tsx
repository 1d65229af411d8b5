import { pickFiles } from "@/shared/desktop";
import { toast } from "@/shared/events";
import { useAction, useLatest } from "@/shared/hooks";
import type { AssistantAvatar } from "@/shared/navigation";
import { Field, Input, Segmented } from "@/shared/ui";
import { AssistantBadge } from "../../AssistantBadge";
import { uploadAvatar } from "../api";
import { shownAvatar } from "../describe";
import { AVATAR_COLORS } from "../options";

const PICTURE_TYPE = /^image\/(png|jpeg|webp|gif)$/;
const MAX_PICTURE_BYTES = 2 * 1024 * 1024;

interface AvatarFieldProps {
  name: string;
  avatar: AssistantAvatar;
  onChange: (avatar: AssistantAvatar) => void;
}

export function AvatarField({ name, avatar, onChange }: AvatarFieldProps) {
  const latest = useLatest(avatar);
  const [upload, uploading] = useAction(uploadAvatar);

  const [pickPicture] = useAction(async () => {
    const files = await pickFiles();
    if (files.length === 0) return;
    const picture = files.find(({ type }) => PICTURE_TYPE.test(type));
    if (!picture) return toast("Подойдёт картинка PNG, JPG, WebP или GIF до 2 МБ");
    if (picture.data.length > MAX_PICTURE_BYTES) return toast("Картинка больше 2 МБ");
    const stored = await upload(picture);
    if (stored) onChange({ ...latest.current, kind: "image", v: stored.url });
  });

  return (
    <Field group label="Аватар">
      <div className="as-avatar">
        <AssistantBadge avatar={shownAvatar({ name, avatar })} size={48} />
        <Segmented
          value={avatar.kind}
          disabled={uploading}
          onChange={(kind) => (kind === "image" ? pickPicture() : onChange({ ...avatar, kind, v: "" }))}
          items={[
            ["letter", "Буква"],
            ["emoji", "Эмодзи"],
            ["image", uploading ? "Загружаем…" : "Картинка"],
          ]}
        />
        {avatar.kind !== "image" && (
          <Input
            aria-label={avatar.kind === "letter" ? "Буква" : "Эмодзи"}
            maxLength={avatar.kind === "letter" ? 1 : 8}
            placeholder={shownAvatar({ name, avatar: { ...avatar, v: "" } }).v}
            value={avatar.v}
            onChange={(v) => onChange({ ...avatar, v })}
          />
        )}
        <div className="as-swatches">
          {AVATAR_COLORS.map((color) => (
            <button
              key={color}
              type="button"
              aria-label={`Цвет ${color}`}
              aria-pressed={color === avatar.color}
              style={{ background: color }}
              onClick={() => onChange({ ...avatar, color })}
            />
          ))}
        </div>
      </div>
    </Field>
  );
}
