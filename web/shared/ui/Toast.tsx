import { useState } from "react";
import { friendlyError } from "@/shared/errors";
import { useDebouncedCallback, useWindowEvent } from "@/shared/hooks";

const SHOWN_MS = 3800;

export function Toast() {
  const [text, setText] = useState<string | null>(null);
  const hideLater = useDebouncedCallback(() => setText(null), SHOWN_MS);
  useWindowEvent("toast", (detail) => {
    setText(friendlyError(detail));
    hideLater();
  });

  if (text === null) return null;
  return (
    <div className="notice-row">
      <div key={text} className="toast" role="status">
        {text}
      </div>
    </div>
  );
}
