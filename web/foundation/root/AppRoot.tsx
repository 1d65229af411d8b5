import { windowChatId } from "@/shared/desktop";
import { ChatWindowRoot } from "./ChatWindowRoot";
import { MainRoot } from "./MainRoot";
import "./shell.css";

/** `restored` is the page's `restoreSession`, begun before it mounts. */
export function AppRoot({ restored }: { restored: Promise<boolean> }) {
  const chatId = windowChatId();
  return chatId ? <ChatWindowRoot chatId={chatId} restored={restored} /> : <MainRoot restored={restored} />;
}
