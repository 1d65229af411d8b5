import { toast } from "@/shared/events";
import { useAction } from "@/shared/hooks";
import { IconBrain } from "@/shared/icons";
import { Button, FailureState, Placeholder, Switch, TextArea } from "@/shared/ui";
import { saveMemory } from "../api";
import { Section } from "../Section";
import type { Memory } from "./useMemory";

const MAX_LENGTH = 2000;
const TITLE = "Что модели знают о вас";
const SUGGESTS = "Предлагать запомнить, когда вы рассказываете о себе в чате";

export function MemoryTab({ memory }: { memory: Memory }) {
  return (
    <Section title={TITLE}>
      <p className="muted small">
        Добавляется к каждому чату на всех устройствах: кто вы, чем занимаетесь, как отвечать. До 2 000 символов.
      </p>
      {memory.answered ? (
        <MemoryEditor memory={memory} />
      ) : memory.error ? (
        <FailureState error={memory.error} icon={<IconBrain />} onRetry={memory.reload} />
      ) : (
        <Placeholder shape="lines" count={6} />
      )}
    </Section>
  );
}

function MemoryEditor({ memory: { text, setText, suggests, switchSuggests } }: { memory: Memory }) {
  const [save, saving] = useAction(async (memory: string) => {
    await saveMemory(memory);
    toast("Память сохранена");
  });

  return (
    <>
      <TextArea
        className="v-area"
        aria-label={TITLE}
        rows={9}
        maxLength={MAX_LENGTH}
        placeholder="Например: «Я маркетолог в сети кофеен. Отвечай коротко, по-русски, с примерами»"
        disabled={text === null}
        value={text ?? ""}
        onChange={setText}
      />
      <div className="set-row">
        <span className="muted small grow">{text?.length ?? 0} из 2 000</span>
        <Button variant="primary" disabled={text === null} busy={saving} onClick={() => text !== null && save(text)}>
          Сохранить
        </Button>
      </div>
      {suggests !== null && (
        <div className="set-row">
          <span className="grow">{SUGGESTS}</span>
          <Switch label={SUGGESTS} checked={suggests} onChange={switchSuggests} />
        </div>
      )}
    </>
  );
}
