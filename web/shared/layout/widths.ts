// The widths that decide how the window is laid out, in CSS pixels. The sheets use the same values as tokens
// (`--rail-w`, `--hist-w`); a rule that needs one in script reads it here.
export const WIDTHS = {
  /** The section rail. */
  rail: 86,
  /** The chat history column. */
  history: 264,
  /** The least a chat keeps beside a column; below it the column lies over the chat. */
  chatLeast: 480,
  /** The narrowest main window. */
  windowLeast: 720,
} as const;

/** Whether a column of `side` pixels beside a pane leaves the pane at least `least` of `width`. */
export const keepsRoom = (width: number, side: number, least: number): boolean => width - side >= least;

/** Below this the chat history starts hidden and opens over the chat, rather than beside it. */
export const historyLiesOver = (windowWidth: number): boolean =>
  !keepsRoom(windowWidth - WIDTHS.rail, WIDTHS.history, WIDTHS.chatLeast);
