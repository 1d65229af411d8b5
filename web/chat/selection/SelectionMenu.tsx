import { createPortal } from "react-dom";
import { IconCopy, IconPencil } from "@/shared/icons";
import { quoteForInput } from "./quote";
import { type SelectionInfo, useSelection } from "./useSelection";
import "./selection.css";

const GAP = 8;
const EXPLAIN = "Объясни проще, своими словами, этот фрагмент:";
const TRANSLATE =
  "Переведи этот фрагмент на русский язык, а если он уже на русском - на английский. Дай только перевод:";

interface Props {
  /** A selector: the menu shows for a selection that lies inside one such element. */
  scope: string;
  busy: boolean;
  onQuote: (quote: string) => void;
  onAsk: (text: string) => void;
  say: (text: string) => void;
}

/** Runs before the menu is first painted, when its size is known. */
function place(menu: HTMLElement | null, { x, top, bottom, below }: SelectionInfo): void {
  if (!menu) return;
  const { offsetWidth: width, offsetHeight: height } = menu;
  menu.style.left = `${Math.max(GAP, Math.min(window.innerWidth - width - GAP, x - width / 2))}px`;
  menu.style.top = `${below ? bottom + GAP : top - GAP - height}px`;
}

export function SelectionMenu({ scope, busy, onQuote, onAsk, say }: Props) {
  const selection = useSelection(scope);
  if (!selection) return null;
  const quote = quoteForInput(selection.text);

  const copy = () =>
    navigator.clipboard.writeText(selection.text).then(
      () => say("Скопировано"),
      () => say("Не получилось скопировать - выделите и нажмите Ctrl+C"),
    );

  // The menu goes with the selection.
  const once = (action: () => void) => () => {
    action();
    getSelection()?.removeAllRanges();
  };

  return createPortal(
    <div
      ref={(menu) => place(menu, selection)}
      className="sel-menu"
      role="toolbar"
      aria-label="Действия с выделенным текстом"
      onMouseDown={(event) => event.preventDefault()}
      onMouseUp={(event) => event.stopPropagation()}
    >
      <button type="button" title="Цитата уйдёт в поле запроса - допишите вопрос" onClick={once(() => onQuote(quote))}>
        <IconPencil size={14} />
        Спросить про это
      </button>
      <button type="button" disabled={busy} onClick={once(() => onAsk(`${EXPLAIN}\n\n${quote}`))}>
        Объяснить проще
      </button>
      <button type="button" disabled={busy} onClick={once(() => onAsk(`${TRANSLATE}\n\n${quote}`))}>
        Перевести
      </button>
      <button type="button" onClick={once(copy)}>
        <IconCopy size={14} />
        Скопировать
      </button>
    </div>,
    document.body,
  );
}
