import { toast } from "@/shared/events";

/** Shows a switch's new state at once, and takes it back if it cannot be saved. */
export async function switchTo(on: boolean, show: (on: boolean) => void, save: (on: boolean) => Promise<unknown>) {
  show(on);
  try {
    await save(on);
  } catch (error) {
    show(!on);
    toast(error);
  }
}
