/** One of the user's own voices, or a voice of a model. */
export type HeroVoice = { my: string } | { model: string; voice: string };

/** A saved character that looks the same in every picture and clip. */
export interface Hero {
  id: string;
  name: string;
  /** Made from photos, or invented from a description. */
  kind: "person" | "drawn";
  /** Addresses of reference pictures. The sheet may be among them. */
  refs: string[];
  /** The character sheet: the hero drawn from every side. */
  sheet: string | null;
  /** A hint for the models, proposed by the service when it draws the sheet. */
  look: string;
  /** The look and clothing that always hold. */
  note: string;
  /** Without one the narrator reads the hero's lines. */
  voice: HeroVoice | null;
}

export interface HeroesReply {
  heroes: Hero[];
  /** How many heroes the account may keep. */
  max: number;
  styles: string[];
  sheetCredits: number;
  myVoices: { id: string; name: string; preview?: string; sample?: string }[];
  voiceModels: { id: string; name: string; voices: { id: string; name: string; note?: string }[] }[];
  /** The user has not signed in by e-mail, and so can keep none. */
  login?: boolean;
}

export type SheetRequest = { note: string } & ({ refs: string[] } | { desc: string; style: string });
