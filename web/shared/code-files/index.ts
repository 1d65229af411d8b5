export { type CodeFile, filesFromMarkdown } from "./filesFromMarkdown";
export {
  type ChatFiles,
  type FileVersion,
  filesFromMessages,
} from "./filesFromMessages";
export { type DiffLine, lineDiff } from "./lineDiff";
export { cleanFilePath, isFilePath, languageOfPath } from "./paths";
