import { type RefObject, useLayoutEffect } from "react";
import { useDomEvent } from "./useWindowEvent";

function fitToText(field: HTMLTextAreaElement | null, maxHeight: number) {
  if (!field) return;
  field.style.height = "auto";
  const needed = field.scrollHeight + field.offsetHeight - field.clientHeight;
  field.style.height = `${Math.min(needed, maxHeight)}px`;
  field.style.overflowY = needed > maxHeight ? "auto" : "hidden";
}

/** Keeps a text area as high as its text, up to `maxHeight`; its `rows` give the least height. */
export function useAutoGrow(ref: RefObject<HTMLTextAreaElement | null>, text: string, maxHeight: number) {
  // biome-ignore lint/correctness/useExhaustiveDependencies: the text is measured through the element
  useLayoutEffect(() => fitToText(ref.current, maxHeight), [ref, text, maxHeight]);
  useDomEvent("resize", () => fitToText(ref.current, maxHeight));
}
