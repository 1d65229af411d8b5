import { findModel, ModelAvatar } from "@/shared/catalog";
import { IconChevronDown } from "@/shared/icons";
import { useStore } from "@/shared/store";
import { ChatModelPicker } from "../ChatModelPicker";
import { useChat, useSession } from "../session/context";
import { type ChatState, currentModels } from "../session/state";
import { usePickerOpener } from "./usePickerOpener";

/** Who answers, and the picker that changes it. */
export function ModelButton() {
  const session = useSession();
  const state = useChat((all) => all);
  const { compare, picker } = state;
  const model = findModel(state.model);
  const opener = usePickerOpener(compare ? "compare" : "select");
  // Until a chat that the list does not hold has loaded, nobody knows who answers in it.
  const isListed = useStore(({ chats }) => chats.some(({ id }) => id === state.chatId));
  const awaitsModel = state.phase === "loading" && !isListed;

  function choose(choice: Partial<ChatState>) {
    session.update({ ...choice, picker: null });
    session.draft.focus();
  }

  return (
    <div className="model-choice">
      <button type="button" className="model-btn" {...opener}>
        {awaitsModel ? (
          <i className="model-ph" role="status" aria-label="Загрузка" />
        ) : (
          <>
            <span className="model-stack">
              {currentModels(state).map((id) => (
                <ModelAvatar key={id} model={findModel(id)} size={20} />
              ))}
            </span>
            <span className="ellipsis">{compare ? "Сравнение" : (model?.name ?? "Авто")}</span>
          </>
        )}
        <IconChevronDown size={14} />
      </button>
      {picker?.mode === "select" && (
        <ChatModelPicker anchor="bottom" onPick={(id) => choose({ model: id, compare: null })} />
      )}
      {picker?.mode === "compare" && (
        <ChatModelPicker
          anchor="bottom"
          multi={compare ?? (model ? [model.id] : [])}
          onMulti={(ids) => choose({ compare: ids })}
        />
      )}
    </div>
  );
}
