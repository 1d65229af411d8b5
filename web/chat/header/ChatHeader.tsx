import { findModel, priceLabel } from "@/shared/catalog";
import { openChatWindow, windowChatId } from "@/shared/desktop";
import { isApp } from "@/shared/env";
import { toast } from "@/shared/events";
import { IconExternal, IconWave } from "@/shared/icons";
import { getStore } from "@/shared/store";
import { IconButton } from "@/shared/ui";
import { useChat, useSession } from "../session/context";
import { isPrivate } from "../session/state";
import { BarButton } from "./BarButton";
import { BranchSelect } from "./BranchSelect";
import { BrowserButton } from "./BrowserButton";
import { ChatTags } from "./ChatTags";
import { CompareButtons } from "./CompareButtons";
import { ModelButton } from "./ModelButton";
import { ShareButton } from "./ShareButton";
import "./header.css";

const detach = (chatId: string) =>
  openChatWindow(chatId, getStore().chats.find(({ id }) => id === chatId)?.title).catch(toast);

export function ChatHeader({ onVoice }: { onVoice?: () => void }) {
  const { code } = useSession().setup;
  const chatId = useChat((state) => state.chatId);
  const canShare = !useChat(isPrivate);
  const pricedModel = useChat(({ compare, model }) => (compare ? undefined : findModel(model)));

  return (
    <header className="bar chat-bar" data-drag-region>
      <ModelButton />
      {!code && onVoice && (
        <BarButton icon={IconWave} label="Голос" title="Голосовой режим: разговор голосом" onClick={() => onVoice()} />
      )}
      {!code && isApp && <BrowserButton />}
      {!code && <CompareButtons />}
      <BranchSelect />
      <ChatTags />
      <div className="bar-sp" data-drag-region />
      {pricedModel && <span className="bar-hint">{priceLabel(pricedModel)}</span>}
      {chatId && !code && windowChatId() !== chatId && (
        <IconButton label="Открыть в отдельном окне" onClick={() => detach(chatId)}>
          <IconExternal />
        </IconButton>
      )}
      {chatId && canShare && <ShareButton chatId={chatId} />}
    </header>
  );
}
