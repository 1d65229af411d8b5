export { useMarksSidePanel, useSidePanelShown } from "./sidePanels";
export { useWidthOf } from "./useWidthOf";
export { useWindowWidth } from "./useWindowWidth";
export { columnLiesOver, historyLiesOver, keepsRoom, WIDTHS } from "./widths";
