import { isWindows } from "@/shared/env";

// biome-ignore lint/suspicious/noControlCharactersInRegex: they are what it looks for
const UNSAFE_SEGMENT = /[:<>"|?*\u0000-\u001f]|[. ]$/;
const WINDOWS_DEVICE = /^(con|prn|aux|nul|com\d|lpt\d)(\.|$)/i;

/** The segments of a path that a model has named; null when it could lead anywhere but to a file below its folder. */
export function sanitizeRelativePath(path: string, onWindows = isWindows): string[] | null {
  if (/^[/\\]/.test(path)) return null;
  const segments = path.split(/[/\\]+/).filter((segment) => segment !== "" && segment !== ".");
  // ".." ends with a point too.
  const isUnsafe = (segment: string) => UNSAFE_SEGMENT.test(segment) || (onWindows && WINDOWS_DEVICE.test(segment));
  return segments.length === 0 || segments.some(isUnsafe) ? null : segments;
}
