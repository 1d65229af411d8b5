import { IconSparkle } from "@/shared/icons";
import type { StudioState } from "../session/useStudio";
import { modelCapabilities } from "./capabilities";
import { KIND_ICONS } from "./colours";

interface StudioIntroProps {
  st: StudioState;
  title: string;
  ideas: readonly string[];
  onIdea: (idea: string) => void;
}

export function StudioIntro({ st, title, ideas, onIdea }: StudioIntroProps) {
  const KindIcon = KIND_ICONS[st.kind];
  const capabilities = modelCapabilities(st.model);
  return (
    <div className="st-hero">
      <span className="st-hero-ic">
        <KindIcon size={24} />
      </span>
      <h2>{title}</h2>
      <p className="muted">
        <b>{st.model.name}</b> - {st.model.blurb}
      </p>
      {capabilities.length > 0 && (
        <div className="st-caps">
          {capabilities.map((text) => (
            <span key={text} className="tag">
              {text}
            </span>
          ))}
        </div>
      )}
      {ideas.length > 0 && (
        <div className="st-ideas">
          {ideas.map((idea) => (
            <button key={idea} type="button" className="card" onClick={() => onIdea(idea)}>
              <IconSparkle size={13} />
              {idea}
            </button>
          ))}
        </div>
      )}
    </div>
  );
}
