/**
 * The text on one line, in at most `most` characters: a longer one ends at a word where it can, and an ellipsis says
 * that it was cut. Counted in code points, so that no emoji is cut in half.
 */
export function clipText(text: string, most: number): string {
  const line = [...text.replace(/\s+/g, " ").trim()];
  if (line.length <= most) return line.join("");
  const room = line.slice(0, most - 1).join("");
  // A word that ends where the room does is whole.
  const space = line[most - 1] === " " ? room.length : room.lastIndexOf(" ");
  // A word that takes more than half the room is cut where the room ends.
  const kept = space > room.length / 2 ? room.slice(0, space) : room;
  return `${kept.replace(/[\s,.;:!?-]+$/, "")}…`;
}
