import { useRef } from "react";
import { useSession } from "../session/context";

/** Props for a button that toggles the picker. The press has closed an open picker by the time it becomes a click. */
export function usePickerOpener(mode: "select" | "compare") {
  const session = useSession();
  const wasOpen = useRef(false);
  return {
    "aria-haspopup": "dialog",
    onPointerDown() {
      wasOpen.current = session.state.picker?.mode === mode;
    },
    onClick() {
      session.update({ picker: wasOpen.current ? null : { mode } });
      wasOpen.current = false;
    },
  } as const;
}
