import { ApiError, api, download } from "@/shared/service";
import type { DocForm, DocModel, DocRecord, DocsOverview, Messages, ParsedForm, Party } from "./rules/types";

export type DocFormat = "docx" | "pdf" | "xlsx";

const DOCS = "/api/tools/docs";
const REQUISITES = "/api/tools/requisites";

const docPath = (id: string) => `${DOCS}/${encodeURIComponent(id)}`;
const docOf = async (reply: Promise<{ doc: DocRecord }>) => (await reply).doc;

export const listDocs = (signal: AbortSignal) => api<DocsOverview>(DOCS, { signal });

export const parseDescription = async (template: string, text: string) =>
  (await api<{ form: ParsedForm }>(`${DOCS}/parse`, { body: { template, text } })).form;

/** With an id it replaces that stored document. */
export const composeDoc = (form: DocForm, id?: string) => docOf(api(DOCS, { body: { ...form, id } }));

export const openDoc = (id: string) => docOf(api(docPath(id)));

export const deleteDoc = (id: string) => api(docPath(id), { method: "DELETE" });

export const saveDocText = (id: string, model: DocModel) => docOf(api(docPath(id), { method: "PATCH", body: model }));

export const fetchDocFile = (id: string, format: DocFormat) => download(`${docPath(id)}/file?f=${format}`);

/** With an id it overwrites that saved set. Gives the id of the set. */
export const saveRequisites = async (party: Party & { id?: string }) =>
  (await api<{ id: string }>(REQUISITES, { body: party })).id;

export const deleteRequisites = (id: string) => api(`${REQUISITES}?id=${encodeURIComponent(id)}`, { method: "DELETE" });

/** What a refusal says about single fields, keyed "own.inn", "other.name", "f.subject" or "items". */
export const fieldErrorsOf = (error: unknown): Messages =>
  error instanceof ApiError ? ((error.data.fields as Messages | undefined) ?? {}) : {};
