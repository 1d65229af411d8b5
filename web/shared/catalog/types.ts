export type MediaKind = "image" | "video" | "music" | "voice";
export type ModelKind = "text" | MediaKind;
export type TextBucket = "fast" | "top" | "premium";
export type Capability = ModelKind | "code" | "vision" | "reasoning" | "files" | "search";

export interface ModelRecord {
  readonly id: string;
  readonly name: string;
  readonly vendor: string;
  readonly kind: ModelKind;
  /** One or two characters for the avatar. */
  readonly letter: string;
  readonly color: string;
  readonly blurb: string;
  readonly caps: readonly Capability[];
  readonly popular: boolean;
  /** A `TextBucket` or "media"; the service may bring buckets that this build does not know. */
  readonly bucket: string;
  /** Text: the multiplier of one request. Media: credits for one default generation, or for 1,000 characters. */
  readonly weight: number;
  readonly media?: MediaDescriptor;
  /** Announced, but not usable yet. */
  readonly soon?: boolean;
}

/** Credits by price key; `prices.ts` builds the keys. */
export type PriceTable = Readonly<Record<string, number>>;
export type LabelledOption = readonly [id: string, label: string, hint: string];
export type FrameInput = "first" | "firstlast" | "refs";
export type MusicInput = "cover" | "extend" | "vocals" | "instrumental";

export interface MediaSwitches {
  /** The price depends on whether the clip has sound. */
  readonly audio: boolean;
  /** Takes reference photos. */
  readonly refs: boolean;
  /** Can animate a photo. */
  readonly i2v: boolean;
  readonly instrumental: boolean;
  readonly seed: boolean;
  /** Sound can be switched off, at the same price. */
  readonly audioToggle: boolean;
  readonly advanced: boolean;
  readonly noPrompt: boolean;
  readonly negative: boolean;
  readonly speed: boolean;
  readonly stability: boolean;
  readonly emotion: boolean;
  readonly styleNote: boolean;
  /** Every voice has a sample. */
  readonly preview: boolean;
}

/** What a media model offers. In each list the first entry is the default. The service may omit any field. */
export interface MediaDescriptor extends Partial<MediaSwitches> {
  readonly prices?: PriceTable;
  readonly skin?: ModelSkin;
  readonly aspects?: readonly string[];
  readonly resolutions?: readonly string[];
  /** A fixed note, shown where there is no choice of resolution. */
  readonly resolution?: string;
  readonly maxImages?: number;
  readonly photo?: "required";
  readonly mask?: "required";
  readonly durations?: readonly number[];
  readonly frames?: readonly FrameInput[];
  readonly maxRefs?: number;
  readonly refsNote?: string;
  readonly modes?: readonly LabelledOption[];
  readonly actions?: readonly ModelAction[];
  readonly lyrics?: "optional" | "required" | "none";
  readonly versions?: readonly LabelledOption[];
  readonly inputs?: readonly MusicInput[];
  readonly tracks?: number;
  readonly voices?: readonly VoiceOption[];
  readonly maxChars?: number;
  /** Credits by length of the text, in steps of 100 characters. */
  readonly charPrices?: PriceTable;
}

export interface VoiceOption {
  readonly id: string;
  readonly name: string;
  readonly note: string;
  readonly preview?: boolean;
}

/** The studio's look for a model. */
export interface ModelSkin {
  readonly product: string;
  readonly cta: string;
  readonly placeholder: string;
  readonly c1: string;
  readonly c2: string;
}

/** Further work offered on a finished result. */
export interface ModelAction {
  readonly id: "extend" | "4k" | "upscale" | "cover" | "stems" | "stems12" | "wav" | "video";
  readonly label: string;
  readonly hint: string;
  readonly out: "video" | "audio";
  readonly prompt: "optional" | "none";
  /** Seconds that can be added. */
  readonly lens?: readonly number[];
  /** Target resolutions. */
  readonly tos?: readonly string[];
  readonly prices?: PriceTable;
}

export interface TopicRecord {
  readonly key: ModelKind | "code" | "search" | "reasoning";
  readonly title: string;
  readonly verb: string;
  readonly color: string;
  readonly lead: string;
  readonly models: readonly { readonly id: string; readonly best: string }[];
  readonly examples: readonly string[];
}
