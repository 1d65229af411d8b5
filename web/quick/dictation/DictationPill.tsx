import { useState } from "react";
import { useExternalStore, useNativeEvent } from "@/shared/hooks";
import { IconMic } from "@/shared/icons";
import { applyTheme, storedTheme } from "@/shared/store";
import { cx, Spinner } from "@/shared/ui";
import { Dictation } from "./Dictation";
import "./pill.css";

const STATUSES = {
  idle: { sign: <IconMic size={14} />, text: "Диктовка" },
  rec: { sign: <span className="rec-dot" />, text: "Слушаю - отпустите клавиши, когда закончите" },
  wait: { sign: <Spinner />, text: "Распознаю…" },
};

export function DictationPill() {
  const [dictation] = useState(() => new Dictation());
  const view = useExternalStore(dictation.view);

  useNativeEvent<string>("dictate", (step) => {
    applyTheme(storedTheme());
    if (step === "start") dictation.start();
    else dictation.stop();
  });

  const { sign, text } = view.state === "err" ? { sign: null, text: view.message } : STATUSES[view.state];
  return (
    <div className={cx("dictate-pill", view.state === "err" && "muted")} role="status">
      {sign}
      <span className="ellipsis">{text}</span>
    </div>
  );
}
