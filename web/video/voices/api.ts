import type { PickedFile } from "@/shared/desktop";
import { api, replyError, uploadStream } from "@/shared/service";
import { DIRECTOR_API } from "../director/api";

const PATH = `${DIRECTOR_API}/voice`;

export type Gender = "m" | "f";

export interface OwnVoice {
  id: string;
  name: string;
  gender: Gender;
  expired: boolean;
  /** When the voice is deleted unless it is used; in seconds or milliseconds. */
  expires_at?: number | null;
  preview?: string;
  /** The recording that it was made from. */
  sample?: string;
}

/** What the service asks for a new voice. */
export interface VoiceTerms {
  minSec: number;
  maxSec: number;
  /** A passage to read aloud. */
  text: string;
  credits: number;
}

type VoiceList = VoiceTerms & { voices: OwnVoice[] };

export async function listVoices(signal: AbortSignal): Promise<VoiceList> {
  const { voices, minSec, maxSec, text, credits } = await api<Partial<VoiceList>>(PATH, { signal });
  return { voices: voices ?? [], minSec: minSec ?? 10, maxSec: maxSec ?? 300, text: text ?? "", credits: credits ?? 0 };
}

export async function createVoice(
  source: PickedFile,
  fields: { gender: Gender; label: string; src: "mic" | "file" },
  onPercent: (percent: number) => void,
): Promise<OwnVoice> {
  const query = Object.entries({ name: source.name, ...fields })
    .map(([key, value]) => `${key}=${encodeURIComponent(value)}`)
    .join("&");
  const reply = await uploadStream<{ voice?: OwnVoice }>(
    `${PATH}?${query}`,
    source,
    `voice-${Date.now()}`,
    (sent, total) => onPercent(total ? Math.round((sent / total) * 100) : 0),
  );
  if (reply.status !== 200 || !reply.data.voice) throw replyError(reply, "Не удалось создать голос");
  return reply.data.voice;
}

export const deleteVoice = (id: string) => api(`${PATH}?id=${encodeURIComponent(id)}`, { method: "DELETE" });
