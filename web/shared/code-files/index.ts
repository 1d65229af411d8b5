export { filesFromMarkdown } from "./filesFromMarkdown";
export {
  type ChatFiles,
  type FileVersion,
  filesFromMessages,
} from "./filesFromMessages";
export { appendToBody, inlineSiteAssets, type PageFiles } from "./inlineAssets";
export { lineDiff } from "./lineDiff";
export { cleanFilePath, isPagePath, languageOfPath } from "./paths";
