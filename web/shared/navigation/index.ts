// What one feature hands to another through the root, which owns the current view.
export { requestCommand } from "./commands";
export type {
  AssistantAvatar,
  ChatSeed,
  HeroSeed,
  SeedAssistant,
  StudioSeed,
} from "./seeds";
export { VIDEO_TABS, type VideoTab } from "./videoTabs";
