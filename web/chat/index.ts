export { ArenaView } from "./arena";
export { ChatView } from "./ChatView";
export { queueFocusHit, snippetMatch } from "./focus/focusHit";
export type { ChatReport } from "./session/useStateReport";
