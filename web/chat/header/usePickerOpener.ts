import { useSession } from "../session/context";
import { usePickerButton } from "../usePickerButton";

/** Props for a button that toggles the chat's picker in this mode. */
export function usePickerOpener(mode: "select" | "compare") {
  const session = useSession();
  return usePickerButton(
    () => session.state.picker?.mode === mode,
    (open) => session.update({ picker: open ? { mode } : null }),
  );
}
