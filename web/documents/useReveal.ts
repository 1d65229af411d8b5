import { useRef } from "react";
import { useDebouncedCallback } from "@/shared/hooks";

/** Long enough for a result that has just arrived to be laid out. */
const LAYOUT_MS = 60;

/** Moves a tool's screen between its form, at the top of `scrollRef`, and its result card, `resultRef`. */
export function useReveal() {
  const scrollRef = useRef<HTMLDivElement>(null);
  const resultRef = useRef<HTMLElement>(null);
  const revealResult = useDebouncedCallback(
    () => resultRef.current?.scrollIntoView({ behavior: "smooth", block: "start" }),
    LAYOUT_MS,
  );
  const revealForm = () => scrollRef.current?.scrollTo({ top: 0, behavior: "smooth" });
  return { scrollRef, resultRef, revealResult, revealForm };
}

export type Reveal = ReturnType<typeof useReveal>;
