// What screens ask of the native side. In an ordinary browser each call does the nearest thing it can, or nothing.
export {
  appVersion,
  autostartControl,
  logLine,
  markPlatform,
  setWorkProgress,
} from "./application";
export { bestEffort } from "./bestEffort";
export {
  confirmDialog,
  type MenuItem,
  type MenuRequest,
  menuSpot,
  popupMenu,
} from "./dialogs";
export {
  type AppAction,
  disposeLater,
  emitEvent,
  onEvent,
} from "./events";
export { installGuards, openLink } from "./guards";
export {
  isPicture,
  type LocalFile,
  mimeOf,
  readLocalFiles,
  toBlob,
} from "./localFile";
export { notify } from "./notify";
export { openExternal } from "./opener";
export { type PickedFile, pickOneFile, readPickedBytes, statPickedPath } from "./pickedFile";
export { captureScreenshot, onFileDrop, pickFiles, readBrowserFiles, takePastedFiles } from "./pickFiles";
export {
  hideDictation,
  hideQuick,
  openInMain,
  pasteText,
  resizeQuick,
} from "./quick";
export { clickDownloadLink, openBytes, saveBytesAs } from "./saveBytes";
export {
  readToken,
  signalSessionEnded,
  storeToken,
  takeAuthCallback,
} from "./session";
export {
  accelFromKeyEvent,
  getShortcuts,
  pauseShortcuts,
  quickShortcutLabel,
  SHORTCUT_TITLES,
  type ShortcutKind,
  type ShortcutTable,
  setShortcut,
} from "./shortcuts";
export {
  onMaximizedChange,
  openChatWindow,
  openSitePreview,
  setWindowTheme,
  setWindowTitle,
  showOwnWindow,
  windowChatId,
  windowControl,
} from "./windows";
