export {
  classifyError,
  errorAdvice,
  errorHeadline,
} from "./answerErrors";
export { type ErrorInfo, errorInfo } from "./errorInfo";
export { friendlyError } from "./friendlyError";
export { errorText, isAbortError } from "./thrown";
