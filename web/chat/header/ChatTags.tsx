import { useLoad } from "@/shared/hooks";
import { type Icon, IconBot, IconFolder, IconLock } from "@/shared/icons";
import { fetchAssistantName } from "../api";
import { isUserAssistantId } from "../assistants/id";
import { findBuiltinAssistant } from "../prompts";
import { useChat, useSession } from "../session/context";
import { isPrivate, userAssistantOf } from "../session/state";

function useAssistantName(): string | undefined {
  const { seed } = useSession().setup;
  const storedId = useChat(({ meta }) => meta.assistant) ?? "";
  const known = findBuiltinAssistant(seed.assistant) ?? userAssistantOf(seed) ?? findBuiltinAssistant(storedId);
  const mustAsk = !known && isUserAssistantId(storedId);
  const fetched = useLoad((signal) => fetchAssistantName(storedId, signal), mustAsk ? storedId : null);
  return known?.name ?? fetched.data ?? (storedId || seed.assistant ? "Ассистент" : undefined);
}

function Tag({ icon: Icon, text }: { icon: Icon; text: string }) {
  return (
    <span className="tag chat-tag" title={text}>
      <Icon size={12} />
      <span className="ellipsis">{text}</span>
    </span>
  );
}

export function ChatTags() {
  const { seed } = useSession().setup;
  const project = useChat(({ meta }) => meta.project?.name) ?? seed.projectName;
  const assistant = useAssistantName();
  const isPrivateChat = useChat(isPrivate);

  return (
    <>
      {project && <Tag icon={IconFolder} text={project} />}
      {assistant && <Tag icon={IconBot} text={assistant} />}
      {isPrivateChat && <Tag icon={IconLock} text="Приватный" />}
    </>
  );
}
