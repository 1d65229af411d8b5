import { pickFiles } from "@/shared/desktop";
import { isApp } from "@/shared/env";
import { toast } from "@/shared/events";
import { IconAttach, IconBot, IconGlobe, IconLock } from "@/shared/icons";
import { IconButton } from "@/shared/ui";
import { DictationButton } from "../dictation/DictationButton";
import { useAgentMode, useChat, useSession } from "../session/context";
import { isBusy, isPrivate, showsSearchSwitch } from "../session/state";
import { ComposerSwitch } from "./ComposerSwitch";
import { SendButton } from "./SendButton";

function hintFor(isDragging: boolean, isPrivateChat: boolean): string {
  if (isDragging) return "Отпустите, чтобы прикрепить";
  return isPrivateChat ? "Приватный чат - не попадёт в историю" : "Enter - отправить · Shift+Enter - новая строка";
}

export function ComposerRow({ isDragging }: { isDragging: boolean }) {
  const session = useSession();
  const state = useChat((all) => all);
  const agentMode = useAgentMode();
  const attach = () => pickFiles("any", { lazy: true }).then((files) => session.draft.attach(files), toast);

  return (
    <div className="c-row">
      <IconButton label="Прикрепить фото, видео, аудио, PDF, документ или код" onClick={attach}>
        <IconAttach size={17} />
      </IconButton>
      {isApp && !session.setup.code && !state.compare && (
        <ComposerSwitch
          icon={IconBot}
          label="Агент"
          title="Агент с браузером: нейросеть сама открывает сайты, читает, нажимает и заполняет формы - в панели «Браузер» справа, с вашим подтверждением важных действий"
          on={agentMode}
          disabled={isBusy(state)}
          onChange={() => session.agent.toggle()}
        />
      )}
      {!agentMode && showsSearchSwitch(state, session.setup) && (
        <ComposerSwitch
          icon={IconGlobe}
          label="Поиск"
          title="Нейросеть поищет свежие данные в интернете и даст ссылки на источники"
          on={state.searchOn}
          onChange={(searchOn) => session.update({ searchOn })}
        />
      )}
      {!state.chatId && !session.setup.code && (
        <ComposerSwitch
          icon={IconLock}
          label="Приватно"
          title="Чат не сохранится в истории и удалится через час"
          on={state.privateOn}
          // The question that is on its way has already decided it.
          disabled={state.turn !== null}
          onChange={(privateOn) => session.update({ privateOn })}
        />
      )}
      <span className="c-hint">
        <span>{hintFor(isDragging, isPrivate(state))}</span>
      </span>
      <DictationButton onText={(text) => session.draft.append(text)} />
      <SendButton />
    </div>
  );
}
