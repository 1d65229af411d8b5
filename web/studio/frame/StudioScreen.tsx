import type { ClipboardEventHandler, ReactNode } from "react";
import type { StudioState } from "../session/useStudio";
import { studioAccentVars } from "./colours";
import { StudioTopBar } from "./StudioTopBar";
import "./frame.css";

interface StudioScreenProps {
  st: StudioState;
  /** One `ModelStrip` or several. */
  models: ReactNode;
  onPaste?: ClipboardEventHandler;
  children: ReactNode;
}

/** A tool's whole screen, in its model's colours: the top bar, the models, and the tool's own form and feed. */
export function StudioScreen({ st, models, onPaste, children }: StudioScreenProps) {
  return (
    <section className={`view studio st-${st.kind}`} style={studioAccentVars(st.model)} onPaste={onPaste}>
      <StudioTopBar st={st} />
      <div className="st-models">{models}</div>
      {children}
    </section>
  );
}
