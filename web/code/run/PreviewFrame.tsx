import { useRef } from "react";
import { useDomEvent } from "@/shared/hooks";
import type { OutputLine } from "./Runner";

interface Props {
  html: string;
  hidden: boolean;
  onOutput: (line: OutputLine) => void;
}

export function PreviewFrame({ html, hidden, onOutput }: Props) {
  const frame = useRef<HTMLIFrameElement>(null);

  useDomEvent("message", ({ data, source }) => {
    if (!data?.__qorn || !source || source !== frame.current?.contentWindow) return;
    onOutput({ k: data.k === "err" ? "err" : "out", s: String(data.s ?? "") });
  });

  // Never allow-same-origin: the page would reach the bridge through its parent.
  return (
    <iframe
      ref={frame}
      className="ide-preview"
      title="Просмотр"
      sandbox="allow-scripts allow-forms allow-modals"
      srcDoc={html}
      hidden={hidden}
    />
  );
}
