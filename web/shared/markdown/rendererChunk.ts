export { highlightCode } from "./highlight";
export { renderMarkdown } from "./renderMarkdown";
export { StreamView } from "./stream/StreamView";
