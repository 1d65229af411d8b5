import { type Icon, IconChat, IconSparkle } from "@/shared/icons";
import type { FoundChat } from "@/shared/service";
import { queueFocusHit, snippetMatch } from "../focus/focusHit";
import { COMMANDS } from "./commands";

const MAX_CHATS = 8;

export interface PaletteActions {
  onAsk: (text: string) => void;
  onOpen: (chatId: string) => void;
  onCommand: (id: string) => void;
}

export interface PaletteItem {
  key: string;
  title: string;
  Icon: Icon;
  snippet?: FoundChat["snippet"];
  run: (actions: PaletteActions) => void;
}

const askItem = (text: string): PaletteItem => ({
  key: "ask",
  title: `Спросить: «${text}»`,
  Icon: IconSparkle,
  run: ({ onAsk }) => onAsk(text),
});

const chatItem = ({ id, title, hit, snippet }: FoundChat): PaletteItem => ({
  key: `chat-${id}`,
  title,
  Icon: IconChat,
  snippet,
  run({ onOpen }) {
    if (hit) queueFocusHit(id, hit, snippetMatch(snippet));
    onOpen(id);
  },
});

/** What the service has `found` takes the place of the `known` chats, which can be searched by title alone. */
export function listItems(query: string, known: readonly FoundChat[], found?: readonly FoundChat[]): PaletteItem[] {
  const needle = query.toLowerCase();
  const matches = (title: string) => title.toLowerCase().includes(needle);
  const chats = found ?? known.filter(({ title }) => matches(title));
  return [
    ...(query.trim() ? [askItem(query.trim())] : []),
    ...chats.slice(0, MAX_CHATS).map(chatItem),
    ...COMMANDS.filter(([, title]) => matches(title)).map(
      ([id, title, Icon]): PaletteItem => ({ key: id, title, Icon, run: ({ onCommand }) => onCommand(id) }),
    ),
  ];
}
