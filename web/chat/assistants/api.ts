import type { LocalFile } from "@/shared/desktop";
import { ApiError, api, discard, isUnauthorized, netFetch, OfflineError, uploadTo, WEB } from "@/shared/service";
import { parseCatalogPage } from "./catalog/parseCatalogPage";
import type {
  Assistant,
  AssistantForm,
  CatalogEntry,
  CatalogFilter,
  Moderation,
  OwnAssistant,
  Vote,
  Votes,
} from "./types";

const PATH = "/api/assistants";
const MAX_SEARCH_LENGTH = 80;

const pathOf = (id: string) => `${PATH}/${encodeURIComponent(id)}`;

export const needsSignIn = (error: unknown) =>
  isUnauthorized(error) || (error instanceof ApiError && Boolean(error.data.needLogin));

export const assistantLink = (id: string, referral?: string | null) =>
  `${WEB}/assistants/${id}${referral ? `?ref=${encodeURIComponent(referral)}` : ""}`;

function catalogQuery({ search, category, sort }: CatalogFilter, categoryName: string): string {
  const query = new URLSearchParams();
  if (search.trim()) query.set("q", search.trim().slice(0, MAX_SEARCH_LENGTH));
  if (category) query.set(categoryName, category);
  if (sort !== "popular") query.set("sort", sort);
  return query.size > 0 ? `?${query}` : "";
}

async function fetchCatalogPage(filter: CatalogFilter, signal: AbortSignal): Promise<CatalogEntry[]> {
  const url = `${WEB}/assistants${catalogQuery(filter, "c")}`;
  const response = await netFetch(url, { headers: { Accept: "text/html" }, signal });
  if (response.ok) return parseCatalogPage(await response.text());
  discard(response);
  throw new Error(`Каталог не открылся (ошибка ${response.status})`);
}

/** When the service gives no list, the public page of the catalogue is read instead. */
export async function fetchCatalog(filter: CatalogFilter, signal: AbortSignal): Promise<CatalogEntry[]> {
  try {
    const path = `${PATH}/catalog${catalogQuery(filter, "category")}`;
    const { assistants } = await api<{ assistants?: CatalogEntry[] }>(path, { signal });
    if (Array.isArray(assistants)) return assistants;
  } catch (error) {
    if (error instanceof OfflineError || signal.aborted) throw error;
  }
  return fetchCatalogPage(filter, signal);
}

export const fetchAssistant = (id: string, signal?: AbortSignal) => api<Assistant>(pathOf(id), { signal });

/** `ref` is the user's referral code. A reply that holds no list says nothing of them, so it is no empty list. */
export async function fetchOwnAssistants(signal: AbortSignal) {
  const { assistants, ref } = await api<{ assistants?: unknown; ref?: string | null }>(PATH, { signal });
  if (Array.isArray(assistants)) return { assistants: assistants as OwnAssistant[], ref };
  throw new Error("the user's assistants came in another form");
}

export const postVote = (id: string, vote: Vote) => api<Votes>(`${pathOf(id)}/vote`, { body: { vote } });

export const createAssistant = (form: AssistantForm) => api<{ id: string }>(PATH, { body: form });

export const updateAssistant = (id: string, form: AssistantForm) =>
  api<Moderation>(pathOf(id), { method: "PATCH", body: form });

export const deleteAssistant = (id: string) => api(pathOf(id), { method: "DELETE" });

export const uploadAvatar = (file: LocalFile) => uploadTo<{ url: string }>(`${PATH}/avatar`, file);

export const uploadKnowledge = (id: string, file: LocalFile) => uploadTo(`${pathOf(id)}/files`, file);

export const deleteKnowledge = (id: string, fileId: string) =>
  api(`${pathOf(id)}/files?file=${encodeURIComponent(fileId)}`, { method: "DELETE" });
