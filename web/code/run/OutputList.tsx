import { useLayoutEffect, useRef } from "react";
import { useExternalStore } from "@/shared/hooks";
import type { Runner } from "./Runner";

export function OutputList({ runner }: { runner: Runner }) {
  const lines = useExternalStore(runner.output);
  const list = useRef<HTMLDivElement>(null);

  useLayoutEffect(() => {
    if (list.current && lines.length > 0) list.current.scrollTop = list.current.scrollHeight;
  }, [lines]);

  return (
    <div ref={list} className="ide-out selectable" role="log">
      {lines.length === 0 && (
        <p data-kind="sys">Здесь будет вывод. Запустите .js, .py или .html кнопкой «Запустить».</p>
      )}
      {lines.map(({ id, k, s }) => (
        <p key={id} data-kind={k}>
          {s}
        </p>
      ))}
    </div>
  );
}
