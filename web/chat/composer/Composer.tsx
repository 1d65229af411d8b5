import { useFileDrop } from "@/shared/hooks";
import { cx } from "@/shared/ui";
import { ChatModelPicker } from "../ChatModelPicker";
import { useAgentMode, useChat, useSession } from "../session/context";
import { askOtherModel } from "../session/otherAnswers";
import { isPrivate } from "../session/state";
import { AgentNotes } from "./AgentNotes";
import { ComposerField } from "./ComposerField";
import { ComposerRow } from "./ComposerRow";
import { DraftAttachments } from "./DraftAttachments";
import { MemorySuggestion } from "./MemorySuggestion";
import { AGENT_PLACEHOLDER, placeholderFor } from "./placeholder";
import "./composer.css";

export function Composer({ isFirstQuestion }: { isFirstQuestion: boolean }) {
  const session = useSession();
  const picker = useChat((state) => state.picker);
  const comparedCount = useChat(({ compare }) => compare?.length ?? 0);
  const isPrivateChat = useChat(isPrivate);
  const agentMode = useAgentMode();
  const isDragging = useFileDrop((files) => void session.draft.attach(files), { lazy: true });

  return (
    <div className="composer">
      <MemorySuggestion />
      {agentMode && <AgentNotes />}
      <div className={cx("c-box", isDragging && "drag", isPrivateChat && "private")}>
        {picker?.mode === "other" && (
          <ChatModelPicker
            allowAuto={false}
            onPick={(model) => askOtherModel(session, model, picker.questionId, picker.replace)}
          />
        )}
        <DraftAttachments />
        <ComposerField
          placeholder={agentMode ? AGENT_PLACEHOLDER : placeholderFor(session.setup, comparedCount, isFirstQuestion)}
        />
        <ComposerRow isDragging={isDragging} />
      </div>
    </div>
  );
}
