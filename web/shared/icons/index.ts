export * from "./filled";
export { type Icon, type IconProps, iconHtml } from "./makeIcon";
export * from "./outlined";
