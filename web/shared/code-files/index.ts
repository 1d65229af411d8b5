export { type CodeFile, filesFromMarkdown } from "./filesFromMarkdown";
export {
  type ChatFiles,
  type FileVersion,
  filesFromMessages,
} from "./filesFromMessages";
export { appendToBody, inlineSiteAssets, type PageFiles, resolveReference } from "./inlineAssets";
export { type DiffLine, lineDiff } from "./lineDiff";
export { cleanFilePath, isFilePath, isPagePath, languageOfPath } from "./paths";
