import { useEffect, useState } from "react";
import { hideDictation } from "@/shared/desktop";
import { useExternalStore, useNativeEvent } from "@/shared/hooks";
import { IconMic } from "@/shared/icons";
import { prepareMicrophone } from "@/shared/recording";
import { applyTheme, storedTheme } from "@/shared/store";
import { cx, Spinner } from "@/shared/ui";
import { Dictation } from "./Dictation";
import "./pill.css";

/** The main window shares our thread, and draws itself first. */
const PREPARE_AFTER_MS = 1000;

const STATUSES = {
  idle: { sign: <IconMic size={14} />, text: "Диктовка" },
  rec: { sign: <span className="rec-dot" />, text: "Слушаю - отпустите клавиши, когда закончите" },
  wait: { sign: <Spinner />, text: "Распознаю…" },
};

export function DictationPill() {
  const [dictation] = useState(() => new Dictation());
  const view = useExternalStore(dictation.view);

  // Keys held before this page listened have shown the window, and nothing else would hide it.
  useEffect(() => void hideDictation(), []);

  // People speak as they press the keys, and do not wait for the pill.
  useEffect(() => {
    const timer = setTimeout(prepareMicrophone, PREPARE_AFTER_MS);
    return () => clearTimeout(timer);
  }, []);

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
