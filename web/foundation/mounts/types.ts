import type { ComponentType } from "react";
import type { Navigation } from "../router/navigation";
import type { ViewKind, ViewState } from "../router/views";

export interface ScreenProps<Kind extends ViewKind> {
  view: ViewState<Kind>;
  nav: Navigation;
  /** For chat, code and sites: the service has given this screen's new chat its id. */
  onCreated: (chatId: string) => void;
}

/** The root keys a screen by its view, guards it and gives it the section's tabs through context. */
export type Screens = { [Kind in ViewKind]?: ComponentType<ScreenProps<Kind>> };

/** The places outside the main area. */
export interface Slots {
  /** The whole of a chat window. */
  WindowChat?: ComponentType<{
    chatId: string;
    onOpen: (chatId: string) => void;
    onCreated: (chatId: string) => void;
    onVoice: () => void;
  }>;
  /** The contents of the column beside the rail. */
  History?: ComponentType<{
    current: string | null;
    onOpen: (chatId: string) => void;
    onNew: () => void;
    onCommand: (id: string) => void;
    onSearch: () => void;
  }>;
  Palette?: ComponentType<{
    onClose: () => void;
    onOpen: (chatId: string) => void;
    onAsk: (text: string) => void;
    onCommand: (id: string) => void;
  }>;
  /** Closes with the chat that the conversation was saved in, if there is one. */
  Voice?: ComponentType<{ onClose: (chatId?: string | null) => void }>;
  Settings?: ComponentType<{ onClose: () => void; onLogout: () => void; onUpgrade: () => void }>;
  UpdateBanner?: ComponentType;
}

export interface Mount {
  screens?: Screens;
  slots?: Slots;
}
