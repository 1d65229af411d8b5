import { useRef, useState } from "react";
import { useDebouncedCallback } from "@/shared/hooks";
import { type Availability, checkLabel } from "./api";

export const MAX_LABEL = 40;
const CHECK_DELAY_MS = 300;

/** The label of a free address as it is typed. The last answer about it stays until the next one arrives. */
export function useLabel() {
  const [label, setLabel] = useState("");
  const [answer, setAnswer] = useState<Availability | null>(null);
  const changes = useRef(0);

  const check = useDebouncedCallback(async (name: string, change: number) => {
    const reply = await checkLabel(name).catch(() => null);
    if (reply && change === changes.current) setAnswer(reply);
  }, CHECK_DELAY_MS);

  function type(text: string) {
    const name = text
      .toLowerCase()
      .replace(/[^a-z\d-]/g, "")
      .slice(0, MAX_LABEL);
    setLabel(name);
    changes.current += 1;
    if (name) return check(name, changes.current);
    check.cancel();
    setAnswer(null);
  }

  return { label, answer, type };
}
