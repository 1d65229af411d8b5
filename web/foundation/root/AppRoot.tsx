import { windowChatId } from "@/shared/desktop";
import { ChatWindowRoot } from "./ChatWindowRoot";
import { MainRoot } from "./MainRoot";
import "./shell.css";

export function AppRoot() {
  const chatId = windowChatId();
  return chatId ? <ChatWindowRoot chatId={chatId} /> : <MainRoot />;
}
