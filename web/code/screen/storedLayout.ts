import { useStoredState } from "@/shared/hooks";

const readStoredSize = (stored: string | null) => (Number(stored) > 0 ? Number(stored) : null);

/** Null stands for the default size. */
export const useStoredSize = (key: string) => useStoredState(key, readStoredSize, (size) => size?.toString() ?? null);

export const useStoredFlag = (key: string) =>
  useStoredState(
    key,
    (stored) => stored === "1",
    (on) => (on ? "1" : "0"),
  );

export const pixels = (size: number | null) => (size === null ? undefined : `${size}px`);
