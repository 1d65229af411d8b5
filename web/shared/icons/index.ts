export * from "./filled";
export { type Icon, iconHtml } from "./makeIcon";
export * from "./outlined";
