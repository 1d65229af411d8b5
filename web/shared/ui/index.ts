// Looks that need no component are classes, listed in ../styles/README.md.
export { moveFocusByArrow } from "./arrowKeys";
export { Button, Chip, CopyButton, IconButton } from "./buttons";
export { Checkbox, Segmented, Select, Switch } from "./choices";
export { cx } from "./cx";
export { Field, Input, SearchField, TextArea } from "./fields";
export { Modal } from "./Modal";
export { ProgressBar, Spinner } from "./progress";
export { promptDialog } from "./promptDialog";
export {
  StudioHeaderContext,
  SubNavContext,
  type SubTab,
  SubTabs,
} from "./SubTabs";
export { Toast } from "./Toast";
export {
  EmptyState,
  ErrorText,
  LoadingState,
  ViewBody,
  ViewHeader,
} from "./view";
