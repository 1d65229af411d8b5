import { useLoad } from "@/shared/hooks";
import { type AgentFiles, fetchAgentFiles } from "./api";

/** The summary of a chat's files, asked again whenever `revision` changes. A null revision keeps the last one. */
export function useAgentFiles(chatId: string | null, revision: string | null): AgentFiles | null {
  const load = async () => (chatId ? fetchAgentFiles(chatId).catch(() => null) : null);
  const { data } = useLoad(load, revision && `${chatId} ${revision}`, { keepPrevious: true });
  return data ?? null;
}
