// Looks that need no component are classes, listed in ../styles/README.md.
export { moveFocusByArrow } from "./arrowKeys";
export { Button, Chip, CopyButton, IconButton } from "./buttons";
export { Checkbox, Segmented, Select, Switch } from "./choices";
export { cx } from "./cx";
export { ErrorBoundary } from "./ErrorBoundary";
export { ErrorLine } from "./ErrorLine";
export { FallbackMenu } from "./FallbackMenu";
export { Field, Input, SearchField, TextArea } from "./fields";
export { focusFirstMarked, useFocusFirstMarked } from "./firstMarked";
export { FailureState, LoadingState, LoadView, Placeholder, StaleNotice } from "./loadStates";
export { Modal } from "./Modal";
export { OfflineBanner } from "./OfflineBanner";
export { ProgressBar, Spinner } from "./progress";
export { promptDialog } from "./promptDialog";
export { SideLayout, SidePanel } from "./SidePanel";
export { Strip } from "./Strip";
export {
  StudioHeaderContext,
  SubNavContext,
  type SubTab,
  SubTabs,
} from "./SubTabs";
export { startPage } from "./startPage";
export { isSubmitKey } from "./submitKey";
export { Toast } from "./Toast";
export { TypingDots } from "./TypingDots";
export { UserAvatar } from "./UserAvatar";
export { VariantPager } from "./VariantPager";
export { EmptyState, ErrorText, ViewBody, ViewHeader } from "./view";
export { WindowCaptions } from "./WindowCaptions";
export { WindowFrame } from "./WindowFrame";
