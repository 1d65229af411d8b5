import { useLoad } from "@/shared/hooks";
import { IconBot } from "@/shared/icons";
import { Button, EmptyState, FailureState, Placeholder } from "@/shared/ui";
import { fetchAssistant } from "../api";
import { BackButton } from "../BackButton";
import { EditorForm } from "./EditorForm";
import "./editor.css";

/** Another author's assistant, which no retry can open for editing. */
class NotTheAuthor extends Error {
  constructor() {
    super("Править может только автор");
  }
}

async function fetchOwn(id: string, signal: AbortSignal) {
  const assistant = await fetchAssistant(id, signal);
  if (!assistant.own) throw new NotTheAuthor();
  return assistant;
}

interface AssistantEditorProps {
  /** None for a new assistant. */
  id?: string;
  onChat: (id: string) => void;
  onBack: () => void;
}

export function AssistantEditor({ id, onChat, onBack }: AssistantEditorProps) {
  const { data, error, reload } = useLoad((signal) => fetchOwn(id ?? "", signal), id ?? null);
  const back = <Button onClick={onBack}>Мои ассистенты</Button>;

  if (id && !data) {
    if (error instanceof NotTheAuthor) {
      return (
        <EmptyState icon={<IconBot />} title={error.message}>
          {back}
        </EmptyState>
      );
    }
    if (error) {
      return (
        <FailureState error={error} icon={<IconBot />} onRetry={reload}>
          {back}
        </FailureState>
      );
    }
    return <Placeholder count={6} className="as-editor-ph" />;
  }
  return (
    <>
      <BackButton to="Мои ассистенты" onClick={onBack} />
      <EditorForm initial={data} onChat={onChat} />
    </>
  );
}
