export { useWindowWidth } from "./useWindowWidth";
export { historyLiesOver, keepsRoom, WIDTHS } from "./widths";
