export {
  classifyError,
  type ErrorKind,
  errorAdvice,
  errorHeadline,
} from "./answerErrors";
export { friendlyError } from "./friendlyError";
export { errorText, isAbortError } from "./thrown";
