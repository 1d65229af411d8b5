export { type Account, bearerToken } from "./accounts.ts";
export type { StoredFile } from "./files.ts";
export { type Checked, checked, is, readJson } from "./form.ts";
export { owned, refuse } from "./refusal.ts";
export type { Feature, Service } from "./service.ts";
export { type Collection, newId } from "./store.ts";
export { type Send, streamEvents } from "./stream.ts";
export { readUpload } from "./upload.ts";
