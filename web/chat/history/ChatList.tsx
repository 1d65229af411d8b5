import { type ReactNode, useState } from "react";
import { IconPin } from "@/shared/icons";
import type { Chat } from "@/shared/service";
import { useStore } from "@/shared/store";
import { groupByAge } from "./groups";

const PAGE_SIZE = 80;

export function ChatList({ renderRow }: { renderRow: (chat: Chat) => ReactNode }) {
  const chats = useStore((store) => store.chats);
  const [shown, setShown] = useState(PAGE_SIZE);
  const pinned = chats.filter((chat) => chat.pinned);
  const others = chats.filter((chat) => !chat.pinned);

  return (
    <div className="hist-list">
      {pinned.length > 0 && (
        <section>
          <h3>
            <IconPin size={12} />
            Закреплённые
          </h3>
          {pinned.map(renderRow)}
        </section>
      )}
      {groupByAge(others.slice(0, shown), Date.now()).map(({ label, chats }, index, groups) => (
        // An age comes twice only in a list that is out of order.
        <section key={groups.findIndex((group) => group.label === label) === index ? label : chats[0]?.id}>
          <h3>{label}</h3>
          {chats.map(renderRow)}
        </section>
      ))}
      {others.length > shown && (
        <button type="button" className="list-row hist-more" onClick={() => setShown(shown + PAGE_SIZE)}>
          Показать ещё ({others.length - shown})
        </button>
      )}
      {chats.length === 0 && <p className="hist-empty">Здесь появятся ваши разговоры</p>}
    </div>
  );
}
