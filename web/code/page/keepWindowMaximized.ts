import { isApp } from "@/shared/env";
import { currentWindow } from "@/shared/native";

let holders = 0;
let wasMaximizedHere = false;
let queue = Promise.resolve();

/** Runs after whatever came before it, so one page can follow another without the window moving. */
async function settle(): Promise<void> {
  if (holders === 0 && wasMaximizedHere) {
    wasMaximizedHere = false;
    await currentWindow.unmaximize();
  } else if (holders > 0 && !(await currentWindow.isMaximized()) && !(await currentWindow.isFullscreen())) {
    await currentWindow.maximize();
    wasMaximizedHere = true;
  }
}

function hold(change: number): void {
  holders += change;
  if (isApp) queue = queue.then(settle).catch(() => {});
}

/** Gives the function that restores the window, if it was maximised for this. */
export function keepWindowMaximized(): () => void {
  hold(1);
  return () => hold(-1);
}
