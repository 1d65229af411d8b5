export { fromBase64, toBase64 } from "./base64";
export { clipText } from "./clip";
export {
  formatDate,
  formatDay,
  formatDayLong,
  formatDuration,
  formatShortDate,
  formatWhen,
  type Moment,
} from "./dates";
export { unhidden } from "./fileNames";
export { folded } from "./folded";
export {
  countText,
  creditsText,
  formatCount,
  formatDecimal,
  linesText,
  pluralRu,
} from "./numbers";
export { formatFileSize, formatSize } from "./sizes";
