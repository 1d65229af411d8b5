import type { MediaKind } from "@/shared/catalog";
import { IconClose, IconSparkle } from "@/shared/icons";
import { Button, Field, IconButton, Input, Segmented, TextArea } from "@/shared/ui";
import { formatCredits } from "../frame/credits";
import { ActionIcon } from "./ActionIcon";
import type { ActionSheetState, ResultActions } from "./useResultActions";
import "./actions.css";

interface ActionSheetProps {
  a: ResultActions;
  sh: ActionSheetState;
  kind: MediaKind;
  /** The tool's own style field, which a cover is sung in. */
  style?: string;
  setStyle?: (style: string) => void;
  busy: boolean;
}

export function ActionSheet({ a, sh, kind, style = "", setStyle, busy }: ActionSheetProps) {
  const { act, x } = sh;
  const price = a.cost(sh);
  const edit = (change: Partial<ActionSheetState>) => a.setSheet({ ...sh, ...change });
  const placeholder =
    kind === "music"
      ? "Текст продолжения - необязательно, иначе модель допишет сама"
      : "Что происходит дальше - необязательно";

  return (
    <div className="st-sheet" role="dialog" aria-label={act.label}>
      <div className="st-sheet-h">
        <ActionIcon id={act.id} />
        <b className="grow">{act.label}</b>
        <IconButton label="Закрыть" onClick={() => a.setSheet(null)}>
          <IconClose size={12} />
        </IconButton>
      </div>
      <p className="muted">{act.hint}</p>
      {act.lens && (
        <Field group label="Сколько досоздать">
          <Segmented
            items={act.lens.map((len) => [len, `+${len} с`])}
            value={sh.len ?? act.lens[0] ?? 0}
            onChange={(len) => edit({ len })}
          />
        </Field>
      )}
      {act.tos && (
        <Field group label="До какого качества">
          <Segmented
            items={act.tos.map((to) => [to, to, { disabled: to === "720p" && x.ref?.res === "720p" }])}
            value={sh.to ?? ""}
            onChange={(to) => edit({ to })}
          />
        </Field>
      )}
      {act.id === "cover" && setStyle && (
        <Field label="Новый стиль">
          <Input placeholder="акустика, джаз, женский вокал" value={style} onChange={setStyle} />
        </Field>
      )}
      {act.prompt === "optional" && (
        <TextArea
          aria-label={placeholder}
          placeholder={placeholder}
          value={sh.text}
          onChange={(text) => edit({ text })}
        />
      )}
      <div className="st-sheet-f">
        <span className="muted small grow">
          Спишет <b>{price === null ? "?" : formatCredits(price)} кр.</b> · при ошибке вернём
        </span>
        <Button
          size="sm"
          className="st-go"
          icon={<IconSparkle size={13} />}
          disabled={busy || price === null}
          onClick={() => a.run(sh)}
        >
          {act.label}
        </Button>
      </div>
    </div>
  );
}
