import { toast } from "@/shared/events";
import { IconBrain } from "@/shared/icons";
import { Button } from "@/shared/ui";
import { postMemoryChoice } from "../api";
import { useChat, useSession } from "../session/context";
import { type ChatState, isBusy } from "../session/state";

const shownSuggestion = (state: ChatState) =>
  state.memory?.chatId === state.chatId && !isBusy(state) ? state.memory : null;

export function MemorySuggestion() {
  const session = useSession();
  const suggestion = useChat(shownSuggestion);
  if (!suggestion) return null;

  const choose = async (yes: boolean) => {
    session.update({ memory: null });
    const outcome = await postMemoryChoice(suggestion.id, yes).then(
      () => "Запомнил - учтут все модели во всех чатах",
      () => "Не получилось сохранить",
    );
    if (yes) toast(outcome);
  };

  return (
    <div className="mem-sug">
      <IconBrain size={18} />
      <p>
        Запомнить о вас: «<b>{suggestion.fact}</b>»?
        <small>Это учтут все модели в следующих чатах. Изменить можно в настройках, во вкладке «Память»</small>
      </p>
      <div className="hstack">
        <Button variant="primary" size="sm" onClick={() => choose(true)}>
          Запомнить
        </Button>
        <Button variant="ghost" size="sm" onClick={() => choose(false)}>
          Не надо
        </Button>
      </div>
    </div>
  );
}
