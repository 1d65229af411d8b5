import type { ReactNode } from "react";
import { findModel } from "@/shared/catalog";
import type { SeedAssistant } from "@/shared/navigation";
import { greeting, useStore } from "@/shared/store";
import { AssistantBadge } from "../AssistantBadge";
import { findBuiltinAssistant } from "../prompts";
import { useChat, useSession } from "../session/context";
import { userAssistantOf } from "../session/state";
import "./welcome.css";

const BADGE_SIZE = 56;

function introduce({ description, search }: SeedAssistant, modelName = "модель на выбор «Авто»"): string {
  const about = description.trim();
  const lead = about && `${about}${/[.!?…]$/.test(about) ? "" : "."} `;
  return `${lead}Отвечает ${modelName}${search ? ", с поиском в интернете" : ""}.`;
}

function Hello({ badge, title, children }: { badge?: ReactNode; title: string; children: ReactNode }) {
  return (
    <div className="hello">
      {badge}
      <h1>{title}</h1>
      <p>{children}</p>
    </div>
  );
}

/** What stands in the place of the messages while there are none. */
export function Greeting() {
  const { seed, code } = useSession().setup;
  const modelName = useChat(({ model }) => findModel(model)?.name);
  const project = useChat(({ meta }) => meta.project?.name) ?? seed.projectName;
  const salute = useStore(({ me }) => greeting(me));
  const builtIn = findBuiltinAssistant(seed.assistant);
  const own = userAssistantOf(seed);

  if (code) {
    return (
      <Hello title="Ассистент кода">
        Модель напишет или поправит файлы проекта - они откроются в редакторе слева с кнопками «Принять» и «Отклонить».
      </Hello>
    );
  }
  if (builtIn) {
    const { name, desc, color, model } = builtIn;
    const badge = <AssistantBadge avatar={{ kind: "letter", v: name.charAt(0), color }} size={BADGE_SIZE} />;
    return (
      <Hello badge={badge} title={name}>
        {desc}. Отвечает {modelName ?? findModel(model)?.name}.
      </Hello>
    );
  }
  if (own) {
    return (
      <Hello badge={<AssistantBadge avatar={own.avatar} size={BADGE_SIZE} />} title={own.name}>
        {introduce(own, modelName)}
      </Hello>
    );
  }
  if (project) return <Hello title={project}>Чат в проекте: модель видит файлы и инструкцию проекта.</Hello>;
  return (
    <Hello title={salute}>Спросите что угодно - «Авто» выберет подходящую нейросеть. Или выберите модель сверху.</Hello>
  );
}
