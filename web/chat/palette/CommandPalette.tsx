import { type KeyboardEvent, useId, useRef, useState } from "react";
import { IconSearch } from "@/shared/icons";
import { useChatList, useStore } from "@/shared/store";
import { isSubmitKey, Modal, StaleNotice } from "@/shared/ui";
import { listItems, type PaletteActions, type PaletteItem } from "./items";
import { PaletteRow } from "./PaletteRow";
import { useChatSearch } from "./useChatSearch";
import "./palette.css";

const PLACEHOLDER = "Найти чат или спросить…";
const STEPS: Record<string, number> = { ArrowDown: 1, ArrowUp: -1 };

export function CommandPalette({ onClose, ...actions }: PaletteActions & { onClose: () => void }) {
  const [query, setQuery] = useState("");
  const [wanted, setWanted] = useState(0);
  const list = useRef<HTMLDivElement>(null);
  const listId = useId();
  const chats = useStore((store) => store.chats);
  const search = useChatSearch(query);
  // Until a search has replied, the chats shown are the window's list, which may itself have failed to load.
  const known = useChatList();
  const failure = search.error ? search : { error: search.found ? null : known.error, retry: known.reload };
  // Where the search failed, the chats that the window knows are searched by their titles.
  const items = listItems(query, chats, search.found);
  const within = (index: number) => Math.max(0, Math.min(index, items.length - 1));
  // A search result may have shortened the list.
  const selected = within(wanted);

  function run(item?: PaletteItem) {
    item?.run(actions);
    onClose();
  }

  function selectInView(index: number) {
    setWanted(index);
    list.current?.children[index]?.scrollIntoView({ block: "nearest" });
  }

  function onKeyDown(event: KeyboardEvent) {
    const step = STEPS[event.key];
    if (!step && !isSubmitKey(event)) return;
    event.preventDefault();
    if (step) selectInView(within(selected + step));
    else run(items[selected]);
  }

  return (
    <Modal label="Поиск и команды" className="pal" backdropClassName="pal-bg" onClose={onClose}>
      <label className="pal-input">
        <IconSearch size={17} />
        <input
          // biome-ignore lint/a11y/noAutofocus: the palette is opened to be typed into
          autoFocus
          className="bare-input"
          role="combobox"
          aria-expanded
          aria-controls={listId}
          aria-activedescendant={`${listId}-${selected}`}
          aria-label={PLACEHOLDER}
          placeholder={PLACEHOLDER}
          spellCheck={false}
          value={query}
          onChange={(event) => {
            setQuery(event.target.value);
            selectInView(0);
          }}
          onKeyDown={onKeyDown}
        />
      </label>
      <StaleNotice className="pal-stale" error={failure.error} onRetry={failure.retry} />
      <div ref={list} id={listId} className="pal-list" role="listbox">
        {items.map((item, index) => (
          <PaletteRow
            key={item.key}
            id={`${listId}-${index}`}
            item={item}
            selected={index === selected}
            onSelect={() => setWanted(index)}
            onRun={() => run(item)}
          />
        ))}
      </div>
    </Modal>
  );
}
