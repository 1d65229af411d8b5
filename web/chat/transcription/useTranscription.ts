import { useState } from "react";
import type { LocalFile } from "@/shared/desktop";
import { toast } from "@/shared/events";
import { useAction } from "@/shared/hooks";
import { type Transcript, transcribeFile } from "@/shared/service";
import { refreshChats } from "@/shared/store";

export type NamedTranscript = Transcript & { name: string };

/** One recording at a time. `busyWith` is its name. A transcript stays on show until the next one has come. */
export function useTranscription(options: { speakers: boolean; summary: boolean }) {
  const [name, setName] = useState("");
  const [result, setResult] = useState<NamedTranscript | null>(null);

  const [transcribe, busy] = useAction(async (file: LocalFile) => {
    setName(file.name);
    const transcript = await transcribeFile(file, options);
    setResult({ ...transcript, name: file.name });
    if (transcript.summaryError) toast(`Итоги не получились: ${transcript.summaryError}`);
    if (transcript.chatId) void refreshChats();
  });

  return { transcribe, busyWith: busy ? name : null, result };
}
