import { type Attachment, api } from "@/shared/service";
import type { Texts } from "../files/projectFiles";

export interface CodeImportReply {
  attachments: Attachment[];
  skipped?: number;
}

const requestImport = (body: object) => api<CodeImportReply>("/api/code/import", { body });

export const importRepository = (url: string, token?: string) => requestImport({ url, token });

export const importFiles = (texts: Texts) =>
  requestImport({ files: [...texts].map(([path, text]) => ({ path, text })) });
