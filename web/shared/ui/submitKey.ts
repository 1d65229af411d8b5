import type { KeyboardEvent } from "react";

/** WebKit ends a composition before it reports the Enter that ended it; only this key code gives that Enter away. */
const INPUT_METHOD_KEY = 229;

/** Enter in a field that sends: without Shift, and not the one that confirms an input method's text. */
export function isSubmitKey({ nativeEvent: event }: KeyboardEvent): boolean {
  return event.key === "Enter" && !event.shiftKey && !event.isComposing && event.keyCode !== INPUT_METHOD_KEY;
}
