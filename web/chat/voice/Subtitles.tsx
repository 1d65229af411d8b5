import { useLayoutEffect, useRef } from "react";
import type { ConversationState } from "./Conversation";

export function Subtitles({ state: { phase, you, ai, error } }: { state: ConversationState }) {
  const box = useRef<HTMLDivElement>(null);
  // A long answer keeps its newest words in view.
  useLayoutEffect(() => {
    if (ai && box.current) box.current.scrollTop = box.current.scrollHeight;
  }, [ai]);

  return (
    <div ref={box} className="vm-subs">
      {error && <p className="vm-error">{error}</p>}
      {you && <p className="vm-you">{you}</p>}
      {ai && <p className="vm-ai">{ai}</p>}
      {phase === "listening" && !you && !ai && (
        <p className="vm-you">Просто говорите - я отвечу, когда вы сделаете паузу</p>
      )}
    </div>
  );
}
