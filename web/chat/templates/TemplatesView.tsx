import { useState } from "react";
import { IconSparkle } from "@/shared/icons";
import type { ChatSeed } from "@/shared/navigation";
import { Button, Segmented, ViewBody, ViewHeader } from "@/shared/ui";
import { ModelName } from "../ModelName";
import { PROMPT_LIBRARY } from "../prompts";
import "./templates.css";

interface TemplatesViewProps {
  onStart: (seed: ChatSeed) => void;
  onAssistants: () => void;
}

export function TemplatesView({ onStart, onAssistants }: TemplatesViewProps) {
  const { roles } = PROMPT_LIBRARY;
  const [chosen, setChosen] = useState(0);
  const role = roles[chosen];

  return (
    <section className="view">
      <ViewHeader title="Шаблоны запросов" sub="Готовые запросы по профессиям - замените [скобки] своими данными">
        <Button icon={<IconSparkle size={14} />} onClick={onAssistants}>
          Ассистенты
        </Button>
      </ViewHeader>
      <ViewBody>
        <Segmented
          asTabs
          scrolls
          label="Профессия"
          value={chosen}
          onChange={setChosen}
          items={roles.map(({ title }, index) => [index, title])}
        />
        <p className="muted">{role?.lead}. Замените [скобки] своими данными перед отправкой.</p>
        <div className="vstack">
          {role?.items.map(({ title, prompt, model }) => (
            <button key={title} type="button" className="card tpl" onClick={() => onStart({ model, prefill: prompt })}>
              <b>{title}</b>
              <span className="tpl-prompt">{prompt}</span>
              <ModelName id={model} />
            </button>
          ))}
        </div>
      </ViewBody>
    </section>
  );
}
