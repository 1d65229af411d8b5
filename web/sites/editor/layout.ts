import { useStoredState } from "@/shared/hooks";

interface SiteLayout {
  chat: number;
  aside: number;
  chatHidden: boolean;
}

export type Column = "chat" | "aside";

export const DEFAULT_COLUMN_WIDTH = 360;
export const COLUMN_LIMITS = { chat: { min: 280, max: 640 }, aside: { min: 300, max: 620 } };

function parse(stored: string | null): Partial<Record<keyof SiteLayout, unknown>> {
  try {
    return JSON.parse(stored ?? "") ?? {};
  } catch {
    return {};
  }
}

function readLayout(stored: string | null): SiteLayout {
  const values = parse(stored);
  const widthOf = (column: Column) => {
    const { min, max } = COLUMN_LIMITS[column];
    return Math.min(max, Math.max(min, Number(values[column]) || DEFAULT_COLUMN_WIDTH));
  };
  return { chat: widthOf("chat"), aside: widthOf("aside"), chatHidden: values.chatHidden === true };
}

export function useLayout(): [SiteLayout, (changes: Partial<SiteLayout>) => void] {
  const [layout, setLayout] = useStoredState("qorn-sb-layout", readLayout, JSON.stringify);
  return [layout, (changes) => setLayout((now) => ({ ...now, ...changes }))];
}
