import { ChatHistorySidebar, ChatView, CommandPalette } from "@/chat";
import type { Mount } from "./types";

export const mount: Mount = {
  screens: {
    chat: ({ view, nav, onCreated }) => (
      <ChatView
        chatId={view.id}
        seed={view.seed}
        onCreated={onCreated}
        onOpen={nav.openChat}
        onVoice={() => nav.open("voice")}
      />
    ),
  },
  slots: { WindowChat: ChatView, History: ChatHistorySidebar, Palette: CommandPalette },
};
