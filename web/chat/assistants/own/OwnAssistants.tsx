import { useLoad } from "@/shared/hooks";
import { IconBot } from "@/shared/icons";
import { Button, EmptyState, FailureState, Placeholder, StaleNotice } from "@/shared/ui";
import { fetchOwnAssistants, needsSignIn } from "../api";
import { type OwnActions, OwnCard } from "./OwnCard";

export function OwnAssistants({ onCreate, ...actions }: OwnActions & { onCreate: () => void }) {
  const { data, error, reload, update } = useLoad(fetchOwnAssistants);
  // Gone from the service, it leaves the list also when the list cannot be asked for again.
  function deleted(id: string) {
    update((own) => ({ ...own, assistants: own.assistants.filter((assistant) => assistant.id !== id) }));
    void reload();
  }

  if (!data) {
    const signInText = needsSignIn(error) ? "Свои ассистенты доступны после входа по почте" : undefined;
    if (!error) return <Placeholder count={3} className="as-own-ph" />;
    return <FailureState error={error} icon={<IconBot />} signInText={signInText} onRetry={reload} />;
  }
  if (data.assistants.length === 0) {
    return (
      <>
        <StaleNotice error={error} onRetry={reload} />
        <EmptyState
          icon={<IconBot />}
          title="Ассистентов пока нет"
          text="Опишите, что ассистент должен делать, добавьте файлы с знаниями - прайс, регламент, методичку - и оставьте себе, отправьте ссылку коллегам или опубликуйте в каталоге."
        >
          <Button variant="primary" onClick={onCreate}>
            Создать ассистента
          </Button>
        </EmptyState>
      </>
    );
  }
  return (
    <>
      <StaleNotice error={error} onRetry={reload} />
      {data.assistants.map((assistant) => (
        <OwnCard
          key={assistant.id}
          assistant={assistant}
          referral={data.ref}
          onDeleted={() => deleted(assistant.id)}
          {...actions}
        />
      ))}
    </>
  );
}
