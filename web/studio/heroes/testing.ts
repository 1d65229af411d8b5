import type { Hero } from "./types";

export const aHero = (fields: Partial<Hero> = {}): Hero => ({
  id: "h",
  name: "Аня",
  kind: "person",
  refs: ["/photo"],
  sheet: null,
  look: "",
  note: "",
  voice: null,
  ...fields,
});
