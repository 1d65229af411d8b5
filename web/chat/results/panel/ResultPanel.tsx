import { useState } from "react";
import { useDomEvent } from "@/shared/hooks";
import { type Icon, IconCode, IconEye } from "@/shared/icons";
import { Segmented, SidePanel, VariantPager } from "@/shared/ui";
import { WRITING_TEXT } from "../cards";
import { RESULT_KINDS } from "../kinds";
import { blockKey, resultEditRequest } from "../series";
import type { ResultSeries } from "../types";
import { ChangeRequest } from "./ChangeRequest";
import { PanelActions } from "./PanelActions";
import { canPreview } from "./preview";
import { ResultContent, type Tab } from "./ResultContent";
import "./panel.css";

const tabLabel = (Icon: Icon, text: string) => (
  <span className="result-tab" title={text}>
    <Icon size={14} />
    <span>{text}</span>
  </span>
);

const TABS = [
  ["view", tabLabel(IconEye, "Просмотр"), { text: "Просмотр" }],
  ["code", tabLabel(IconCode, "Код"), { text: "Код" }],
] as const;

function isTypingElsewhere({ target }: KeyboardEvent): boolean {
  return (
    target instanceof Element &&
    target.matches("input, textarea, [contenteditable]") &&
    !target.closest(".result-panel")
  );
}

interface Props {
  series: ResultSeries;
  /** The shown version, from 1. */
  v: number;
  onV: (v: number) => void;
  onClose: () => void;
  onAsk: (text: string) => void;
  busy: boolean;
}

export function ResultPanel({ series, v, onV, onClose, onAsk, busy }: Props) {
  const [full, setFull] = useState(false);
  const [choice, setChoice] = useState<{ sid: string; tab: Tab }>({ sid: series.id, tab: "view" });
  if (choice.sid !== series.id) setChoice({ sid: series.id, tab: "view" });

  // On the window, so that every picker, menu and dialog has had the key first.
  useDomEvent("keydown", (event) => {
    if (event.key !== "Escape" || event.defaultPrevented || event.isComposing || isTypingElsewhere(event)) return;
    event.preventDefault();
    if (full) setFull(false);
    else onClose();
  });

  const item = series.items[v - 1] ?? series.items.at(-1);
  if (!item) return null;
  const result = item.art;
  const { Icon } = RESULT_KINDS[result.kind];

  return (
    <SidePanel label="Результат" widthKey="qorn_art_w" leave={460} full={full} className="result-panel">
      <header className="bar" data-drag-region>
        <span className="result-icon" data-drag-region>
          <Icon />
        </span>
        <div className="name-lines" title={result.title} data-drag-region>
          <b>{result.title}</b>
          <small>{result.partial ? WRITING_TEXT : result.type}</small>
        </div>
        {series.items.length > 1 && (
          <VariantPager
            label="Версии результата"
            n={v}
            total={series.items.length}
            onGo={onV}
            fmt={(n, total) => `v${n} / v${total}`}
          />
        )}
        {canPreview(result) && (
          <Segmented label="Вид" value={choice.tab} items={TABS} onChange={(tab) => setChoice({ ...choice, tab })} />
        )}
        <PanelActions result={result} full={full} onFull={setFull} onClose={onClose} />
      </header>
      <ResultContent key={blockKey(item.msgId, item.idx)} result={result} tab={choice.tab} />
      <ChangeRequest busy={busy} onSend={(wish) => onAsk(resultEditRequest(result, wish))} />
    </SidePanel>
  );
}
