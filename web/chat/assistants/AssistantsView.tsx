import { useState } from "react";
import { toast } from "@/shared/events";
import { useAction, useIsMounted } from "@/shared/hooks";
import { IconPlus } from "@/shared/icons";
import type { ChatSeed } from "@/shared/navigation";
import { Button, Segmented, ViewBody, ViewHeader } from "@/shared/ui";
import { Catalog } from "./catalog/Catalog";
import { AssistantEditor } from "./editor/AssistantEditor";
import { OwnAssistants } from "./own/OwnAssistants";
import { AssistantPage } from "./page/AssistantPage";
import { seedById } from "./seeds";
import type { CatalogFilter } from "./types";
import { useIsGuest } from "./useIsGuest";
import "./assistants.css";

/** An editor without an id makes a new assistant; `k` lets one such follow another. */
type Screen = { kind: "catalog" | "my" } | { kind: "page"; id: string } | { kind: "editor"; id?: string; k?: number };

const TABS = [
  ["catalog", "Каталог"],
  ["my", "Мои ассистенты"],
] as const;

function firstScreen(arg?: string): Screen {
  if (arg === "new") return { kind: "editor" };
  return { kind: arg === "my" ? "my" : "catalog" };
}

interface AssistantsViewProps {
  onStart: (seed: ChatSeed) => void;
  /** "my" opens the user's own assistants and "new" an empty editor. */
  arg?: string;
}

export function AssistantsView({ onStart, arg }: AssistantsViewProps) {
  const [screen, show] = useState(firstScreen(arg));
  // Kept here, so that the way back from an assistant leads to the same search.
  const [filter, setFilter] = useState<CatalogFilter>({ search: "", category: null, sort: "popular" });
  const isGuest = useIsGuest();
  const isMounted = useIsMounted();

  const [chat] = useAction(async (id: string) => {
    const seed = await seedById(id);
    if (seed && isMounted.current) onStart(seed);
  });
  const open = (id: string) => show({ kind: "page", id });
  const edit = (id: string) => show({ kind: "editor", id });

  function create() {
    if (isGuest) toast("Создавать ассистентов можно после входа по почте - Настройки, «Войти по почте»");
    else show({ kind: "editor", k: Date.now() });
  }

  return (
    <section className="view as">
      <ViewHeader title="Ассистенты" sub="Помощники с готовой инструкцией и базой знаний">
        <Segmented
          asTabs
          value={screen.kind === "my" || screen.kind === "editor" ? "my" : "catalog"}
          onChange={(kind) => show({ kind })}
          items={TABS}
        />
        <Button
          className="as-create"
          title="Создать ассистента"
          aria-label="Создать ассистента"
          icon={<IconPlus size={14} />}
          onClick={create}
        >
          <span>Создать ассистента</span>
        </Button>
      </ViewHeader>
      <ViewBody key={JSON.stringify(screen)} width={screen.kind === "page" ? "narrow" : undefined}>
        {screen.kind === "catalog" && <Catalog filter={filter} onFilter={setFilter} onOpen={open} onChat={chat} />}
        {screen.kind === "my" && <OwnAssistants onOpen={open} onChat={chat} onEdit={edit} onCreate={create} />}
        {screen.kind === "page" && (
          <AssistantPage id={screen.id} onStart={onStart} onEdit={edit} onBack={() => show({ kind: "catalog" })} />
        )}
        {screen.kind === "editor" && (
          <AssistantEditor id={screen.id} onChat={chat} onBack={() => show({ kind: "my" })} />
        )}
      </ViewBody>
    </section>
  );
}
