import { IconBot } from "@/shared/icons";
import { Button } from "@/shared/ui";
import type { Agent, RunState } from "../run/Agent";

const AGENT_STATE_LABELS: Record<RunState, string> = {
  idle: "Агент готов к задаче",
  working: "Агент работает",
  human: "Управляете вы",
  done: "Задача выполнена",
  stopped: "Остановлено",
  error: "Прервалось с ошибкой",
  paused: "Агент на паузе - ждёт вашего решения",
};

interface Props {
  agent: Agent;
  run: RunState;
  busy: boolean;
  onContinue: () => void;
}

export function AgentBar({ agent, run, busy, onContinue }: Props) {
  return (
    <div className="ab-agent" data-run={run}>
      <IconBot />
      <span className="grow" role="status">
        {AGENT_STATE_LABELS[run]}
      </span>
      {run === "working" && (
        <Button
          size="sm"
          title="Агент встанет на паузу - вводите пароль, код или данные карты сами"
          onClick={() => agent.takeOver()}
        >
          Взять управление
        </Button>
      )}
      {run === "human" && (
        <Button variant="primary" size="sm" onClick={() => agent.handBack()}>
          Вернуть агенту
        </Button>
      )}
      {busy && (
        <Button size="sm" className="ab-stop" onClick={() => agent.stop()}>
          Стоп
        </Button>
      )}
      {run === "paused" && (
        <Button
          variant="primary"
          size="sm"
          title="Агент продолжит задачу с того места, где остановился"
          onClick={onContinue}
        >
          Продолжить
        </Button>
      )}
    </div>
  );
}
