import { useRef } from "react";

/** Props for a button that toggles a model picker. The press has closed an open picker by the time it becomes a click. */
export function usePickerButton(isOpen: () => boolean, setOpen: (open: boolean) => void) {
  const wasOpen = useRef(false);
  return {
    "aria-haspopup": "dialog",
    onPointerDown() {
      wasOpen.current = isOpen();
    },
    onClick() {
      setOpen(!wasOpen.current);
      wasOpen.current = false;
    },
  } as const;
}
