import { useSyncExternalStore } from "react";
import { subscribe } from "@/shared/events";
import { pendingCount } from "@/shared/store";

const onChange = (listener: () => void) => subscribe("pending-count", listener);

/** How many generations are still running on the service. */
export const usePendingCount = (): number => useSyncExternalStore(onChange, pendingCount);
