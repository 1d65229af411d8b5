export const COMPACT_COMMAND = "/compact";

export function parseCompactCommand(text: string): { instructions: string } | null {
  const match = /^\/(?:compact|сжать)(?:\s+(.*))?$/is.exec(text.trim());
  return match && { instructions: match[1] ?? "" };
}

/** The user has begun to type the command. */
export const suggestsCompact = (text: string) => text !== "" && COMPACT_COMMAND.startsWith(text.toLowerCase());
