// The stand-in service runs this folder in Node, so its imports are relative and name whole files.

export type PartyKind = "ooo" | "ip" | "self" | "person";

export type PartyField =
  | "name"
  | "inn"
  | "kpp"
  /** The OGRN of an organisation, or the OGRNIP of a sole proprietor. */
  | "ogrn"
  | "passport"
  | "address"
  | "signer"
  | "position"
  | "basis"
  | "bank"
  | "bik"
  /** The settlement account. */
  | "rs"
  /** The correspondent account. */
  | "ks"
  | "phone"
  | "email";

/** The requisites of one side of a document. Without a kind it is an organisation. */
export type Party = { kind?: PartyKind } & { [Field in PartyField]?: string };

export type SavedParty = Party & { id: string; updated_at: number };

/** Messages by field, in the order in which they were found. */
export type Messages = Record<string, string>;

export interface DocItem {
  name: string;
  qty: number;
  unit: string;
  /** Rubles for one unit. */
  price: number;
}

export interface Vat {
  /** No VAT, VAT within the prices, or VAT on top of them. */
  mode: "none" | "in" | "over";
  /** Per cent. */
  rate: number;
}

export interface DocForm {
  template: string;
  number: string;
  /** YYYY-MM-DD */
  date: string;
  city: string;
  /** We have the first of the template's two roles. */
  weFirst: boolean;
  own: Party;
  other: Party | null;
  fields: Record<string, string>;
  items: DocItem[];
  vat: Vat;
}

/** What a model made of a description; its values are not to be trusted to have their types. */
export interface ParsedForm {
  number?: string | number;
  date?: string;
  city?: string;
  vat?: Vat;
  other?: Record<string, unknown> | null;
  fields?: Record<string, unknown>;
  items?: { [Key in keyof DocItem]?: unknown }[];
}

export interface DocSection {
  heading: string;
  clauses: string[];
}

/** The text of a document, which the user may correct. */
export interface DocModel {
  preamble: string;
  sections: DocSection[];
  closing: string[];
}

export interface DocSummary {
  id: string;
  title: string;
  template: string;
  updated_at: number;
}

export interface DocRecord extends DocSummary {
  form: DocForm;
  model: DocModel;
}

export interface DocsOverview {
  requisites: SavedParty[];
  history: DocSummary[];
  counterparties: Party[];
}
