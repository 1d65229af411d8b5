export { ArenaView } from "./arena";
export { ChatView } from "./ChatView";
export { ChatHistorySidebar } from "./history/ChatHistorySidebar";
export { CommandPalette } from "./palette/CommandPalette";
export type { ChatReport } from "./session/useStateReport";
