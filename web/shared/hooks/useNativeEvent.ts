import { useEffect } from "react";
import { disposeLater, onEvent } from "@/shared/desktop";
import { useLatest } from "./useLatest";

/** Listens to an event of the native side while mounted. In a browser none ever comes. */
export function useNativeEvent<Payload>(name: string, listener: (payload: Payload) => void) {
  const latest = useLatest(listener);
  useEffect(() => disposeLater(onEvent<Payload>(name, (payload) => latest.current(payload))), [name, latest]);
}
