import { friendlyError } from "@/shared/errors";
import { useLoad } from "@/shared/hooks";
import { IconBot } from "@/shared/icons";
import { Button, EmptyState, LoadingState } from "@/shared/ui";
import { fetchAssistant } from "../api";
import { BackButton } from "../BackButton";
import { EditorForm } from "./EditorForm";
import "./editor.css";

async function fetchOwn(id: string, signal: AbortSignal) {
  const assistant = await fetchAssistant(id, signal);
  if (!assistant.own) throw new Error("Править может только автор");
  return assistant;
}

interface AssistantEditorProps {
  /** None for a new assistant. */
  id?: string;
  onChat: (id: string) => void;
  onBack: () => void;
}

export function AssistantEditor({ id, onChat, onBack }: AssistantEditorProps) {
  const { data, error, loading } = useLoad((signal) => fetchOwn(id ?? "", signal), id ?? null);

  if (loading) return <LoadingState />;
  if (error) {
    return (
      <EmptyState icon={<IconBot />} title="Не открылось" text={friendlyError(error)}>
        <Button onClick={onBack}>Мои ассистенты</Button>
      </EmptyState>
    );
  }
  return (
    <>
      <BackButton to="Мои ассистенты" onClick={onBack} />
      <EditorForm initial={data} onChat={onChat} />
    </>
  );
}
