export {
  createStore,
  type ExternalStore,
  useExternalStore,
} from "./externalStore";
export { useAction } from "./useAction";
export { useAutoGrow } from "./useAutoGrow";
export { useCopy } from "./useCopy";
export { useDebounced, useDebouncedCallback } from "./useDebounced";
export { useDebouncedRequest } from "./useDebouncedRequest";
export { useEscape } from "./useEscape";
export { useFileDrop } from "./useFileDrop";
export { useFocusTrap } from "./useFocusTrap";
export { type GripOptions, useGrip } from "./useGrip";
export { useIsMounted } from "./useIsMounted";
export { useKeepInView } from "./useKeepInView";
export { useLatest } from "./useLatest";
export { type Loaded, useLoad } from "./useLoad";
export { useNativeEvent } from "./useNativeEvent";
export { useOutsideClick } from "./useOutsideClick";
export { usePolling } from "./usePolling";
export { recall, remember, useStoredState } from "./useStoredState";
export { useTakeFocus } from "./useTakeFocus";
export { useDomEvent, useWindowEvent } from "./useWindowEvent";
