// The one client of the service. Features describe their own paths in an `api.ts` on top of it.
export { WEB } from "@/shared/env";
export { errorText as apiErrorText } from "@/shared/errors";
export { api } from "./api";
export {
  type ChatRequest,
  newRid,
  stopOnServer,
  streamChat,
} from "./chatStream";
export {
  download,
  fetchBlobUrl,
  fetchBytes,
  mediaUrl,
  openRemoteFile,
  saveFile,
  saveUrlAs,
} from "./downloads";
export {
  ApiError,
  isUnauthorized,
  NO_CONNECTION_TEXT,
  OfflineError,
} from "./errors";
export { isMessage } from "./eventShape";
export { followLive } from "./followLive";
export { isOnline, netFetch, REACHED_AGAIN_EVENT, setOnline } from "./network";
export { finishOAuth, type Provider, startOAuth } from "./oauth";
export { openAuthed } from "./openAuthed";
export { discard, ensureOk, type Reply, readReply, replyError } from "./reply";
export { apiRaw } from "./request";
export { logout, sessionExpired } from "./session";
export {
  guest,
  Need2FA,
  NeedCode,
  passwordAuth,
  sendCode,
  verifyCode,
} from "./signIn";
export { apiStream } from "./stream";
export { currentToken, hasToken, loadToken, setToken } from "./token";
export type * from "./types";
export {
  type Transcript,
  transcribeFile,
  upload,
  uploadCancel,
  uploadStream,
  uploadTo,
} from "./uploads";
