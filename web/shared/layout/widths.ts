// The widths that decide how the window is laid out, in CSS pixels. The sheets use the same values as tokens
// (`--rail-w`, `--hist-w`); a rule that needs one in script reads it here.
export const WIDTHS = {
  /** The section rail. */
  rail: 86,
  /** The chat history column. */
  history: 264,
  /** The least that a main pane keeps beside a column: a chat, the code editor, a site's preview. Below it the column
   * lies over the pane. */
  paneLeast: 480,
  /** A chat this narrow or narrower has its side panel, a result or the browser, lie over it (the sheet says so too). */
  panelOver: 880,
  /** The narrowest main window. */
  windowLeast: 720,
  /** The code workspace's bar of panel buttons. */
  ideBar: 48,
  /** The code workspace's column of files, until it is dragged. */
  ideSide: 240,
  /** The line between two columns that is dragged to widen one. */
  split: 8,
  /** The hairline at the main area's left edge, inside which the sheet measures the chat. */
  line: 1,
} as const;

/** Whether a column of `side` pixels beside a pane leaves the pane at least `least` of `width`. */
export const keepsRoom = (width: number, side: number, least: number): boolean => width - side >= least;

/**
 * Below this the chat history starts hidden and opens over the chat, rather than beside it. With a side panel open the
 * chat keeps its room only where the panel can stand beside it, and not over it.
 */
export const historyLiesOver = (windowWidth: number, withPanel = false): boolean =>
  withPanel
    ? !keepsRoom(windowWidth - WIDTHS.rail - WIDTHS.line, WIDTHS.history, WIDTHS.panelOver + 1)
    : !keepsRoom(windowWidth - WIDTHS.rail, WIDTHS.history, WIDTHS.paneLeast);

/**
 * Whether a column of `side` pixels, in `width` that it shares with a main pane, starts hidden and opens over the
 * pane. A width not measured yet, 0, lays nothing over.
 */
export const columnLiesOver = (width: number, side: number): boolean =>
  width > 0 && !keepsRoom(width, side, WIDTHS.paneLeast);
