import type { ReactNode } from "react";

export function ToolIntro({ title, children }: { title: string; children: ReactNode }) {
  return (
    <header className="vt-intro">
      <h1>{title}</h1>
      <p>{children}</p>
    </header>
  );
}
