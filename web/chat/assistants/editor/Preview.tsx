import { AssistantBadge } from "../../AssistantBadge";
import { shownAvatar } from "../describe";
import type { AssistantForm } from "../types";
import { filledStarters } from "./form";

export function Preview({ form, statusText }: { form: AssistantForm; statusText?: string }) {
  return (
    <aside className="card as-preview" aria-label="Предпросмотр">
      <AssistantBadge avatar={shownAvatar(form)} size={56} />
      <b>{form.name.trim() || "Название ассистента"}</b>
      <p className="muted">{form.description.trim() || "Короткое описание появится здесь"}</p>
      {statusText && <span className="tag">{statusText}</span>}
      {[...new Set(filledStarters(form))].map((starter) => (
        <span key={starter} className="chip">
          {starter}
        </span>
      ))}
    </aside>
  );
}
