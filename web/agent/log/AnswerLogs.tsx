import { IconChevronRight, IconGlobe } from "@/shared/icons";
import type { ToolLogEntry } from "@/shared/service";
import { describeServiceCall, describeToolCall } from "./entries";
import { StepList } from "./StepList";

interface Props {
  log?: ToolLogEntry[];
  /** The answer is still being written. */
  live: boolean;
}

function AnswerLog({ log, live, title, describe }: Props & { title: string; describe: typeof describeToolCall }) {
  if (!log?.length) return null;
  return (
    <details className="agent-log" open={live}>
      <summary>
        <IconGlobe size={14} />
        {title + log.length}
        <IconChevronRight size={12} />
      </summary>
      <StepList log={log} describe={describe} />
    </details>
  );
}

export function AgentActionLog(props: Props) {
  return <AnswerLog {...props} title="Действия в браузере: " describe={describeToolCall} />;
}

export function ServiceToolsLog(props: Props) {
  return <AnswerLog {...props} title="Инструменты сервисов: " describe={describeServiceCall} />;
}
