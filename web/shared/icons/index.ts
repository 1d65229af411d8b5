export * from "./filled";
export type { Icon, IconProps } from "./makeIcon";
export * from "./outlined";
