import { useRef, useState } from "react";
import { toast } from "@/shared/events";
import { goTo, type Tab } from "../browser";
import { addressFor, displayUrl } from "./address";

export type Address = ReturnType<typeof useAddress>;

/** The address field follows the active tab, except while the user edits it. */
export function useAddress(tab: Tab | undefined) {
  const field = useRef<HTMLInputElement>(null);
  const [edit, setEdit] = useState<{ text: string; newTab: boolean } | null>(null);
  const shown = displayUrl(tab?.url ?? "");

  return {
    field,
    text: edit?.text ?? shown,
    begin: () => setEdit((now) => now ?? { text: shown, newTab: false }),
    change: (text: string) => setEdit((now) => ({ text, newTab: now?.newTab ?? false })),
    end: () => setEdit(null),
    beginNewTab() {
      setEdit({ text: "", newTab: true });
      field.current?.focus();
    },
    submit() {
      const text = edit?.text.trim();
      if (!text) return;
      const newTab = edit?.newTab || !tab;
      // The field shows an address without its scheme, which an unchanged one must not lose.
      goTo(tab && text === shown ? tab.url : addressFor(text), newTab).catch(toast);
      setEdit(null);
      field.current?.blur();
    },
  };
}
