import { toast } from "@/shared/events";
import { useCopy, useLoad } from "@/shared/hooks";
import { IconBot, IconChat, IconPencil, IconShare } from "@/shared/icons";
import type { ChatSeed } from "@/shared/navigation";
import { Button, FailureState, Placeholder } from "@/shared/ui";
import { AssistantBadge } from "../../AssistantBadge";
import { ModelName } from "../../ModelName";
import { assistantLink, fetchAssistant } from "../api";
import { BackButton } from "../BackButton";
import { shownAvatar } from "../describe";
import { categoryLabel } from "../options";
import { StatsGrid } from "../StatsGrid";
import { seedOf } from "../seeds";
import { Rating } from "./Rating";

interface AssistantPageProps {
  id: string;
  onStart: (seed: ChatSeed) => void;
  onEdit: (id: string) => void;
  onBack: () => void;
}

export function AssistantPage({ id, onStart, onEdit, onBack }: AssistantPageProps) {
  const { data: assistant, error, reload } = useLoad((signal) => fetchAssistant(id, signal), id);
  const { copy } = useCopy();

  if (!assistant) {
    if (!error) return <Placeholder shape="lines" count={5} className="as-page-ph" />;
    return (
      <FailureState error={error} icon={<IconBot />} title="Ассистент не открылся" onRetry={reload}>
        <Button onClick={onBack}>К каталогу</Button>
      </FailureState>
    );
  }

  const { name, description, category, model_id, search, statusText, own, stats } = assistant;
  const starters = [...new Set(assistant.starters)];
  const copyLink = async () => (await copy(assistantLink(id))) && toast("Ссылка на ассистента скопирована");

  return (
    <>
      <BackButton to="Каталог" onClick={onBack} />
      <div className="as-hero">
        <AssistantBadge avatar={shownAvatar(assistant)} size={64} />
        <div className="as-text">
          <h1 className="selectable">{name}</h1>
          <p className="selectable">{description}</p>
          <small className="as-meta">
            <span>{categoryLabel(category) ?? "Другое"}</span>
            <ModelName id={model_id} fallback="Модель «Авто»" />
            {Boolean(search) && <span>Ищет в интернете</span>}
            {statusText && <span>{statusText}</span>}
          </small>
        </div>
      </div>
      <div className="hstack wrap">
        <Button variant="primary" icon={<IconChat size={14} />} onClick={() => onStart(seedOf(assistant))}>
          Начать чат
        </Button>
        {own && (
          <Button icon={<IconPencil size={14} />} onClick={() => onEdit(id)}>
            Изменить
          </Button>
        )}
        <Button icon={<IconShare size={14} />} onClick={copyLink}>
          Ссылка
        </Button>
      </div>
      {starters.length > 0 && (
        <>
          <h2 className="as-h">С чего начать</h2>
          <div className="card-grid">
            {starters.map((starter) => (
              <button key={starter} type="button" className="card" onClick={() => onStart(seedOf(assistant, starter))}>
                {starter}
              </button>
            ))}
          </div>
        </>
      )}
      <Rating assistant={assistant} />
      {own && stats && (
        <>
          <h2 className="as-h">Статистика</h2>
          <StatsGrid stats={stats} />
        </>
      )}
    </>
  );
}
