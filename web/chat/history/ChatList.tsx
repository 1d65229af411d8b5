import { type ReactNode, useState } from "react";
import { IconChat, IconPin } from "@/shared/icons";
import type { Chat } from "@/shared/service";
import { useChatList } from "@/shared/store";
import { LoadView, Placeholder } from "@/shared/ui";
import { groupByAge } from "./groups";

const PAGE_SIZE = 80;

type RenderRow = (chat: Chat) => ReactNode;

/** The user's chats are never shown as none until the service has said so. */
export function ChatList({ renderRow }: { renderRow: RenderRow }) {
  return (
    <div className="hist-list">
      <LoadView
        loaded={useChatList()}
        placeholder={<Placeholder count={8} className="hist-ph" />}
        icon={<IconChat />}
        isEmpty={(chats) => chats.length === 0}
        empty={<p className="hist-empty">Здесь появятся ваши разговоры</p>}
      >
        {(chats) => <Groups chats={chats} renderRow={renderRow} />}
      </LoadView>
    </div>
  );
}

function Groups({ chats, renderRow }: { chats: Chat[]; renderRow: RenderRow }) {
  const [shown, setShown] = useState(PAGE_SIZE);
  const pinned = chats.filter((chat) => chat.pinned);
  const others = chats.filter((chat) => !chat.pinned);

  return (
    <>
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
    </>
  );
}
