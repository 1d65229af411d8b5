import { useAction, useLoad } from "@/shared/hooks";
import { IconChevronRight, IconFolder, IconPlus } from "@/shared/icons";
import { Button, EmptyState, LoadView, promptDialog, ViewBody, ViewHeader } from "@/shared/ui";
import { chatsText, filesText } from "../files/counts";
import { createProject, listProjects } from "./api";

const FOLDER = <IconFolder size={22} />;

export function ProjectList({ onOpen }: { onOpen: (id: string) => void }) {
  const projects = useLoad(listProjects);

  const [create] = useAction(async () => {
    const name = await promptDialog("Название проекта", {
      placeholder: "Например, Курсовая по экономике",
      ok: "Создать",
    });
    if (name?.trim()) onOpen(await createProject(name));
  });

  const empty = (
    <EmptyState
      icon={FOLDER}
      title="Пока нет проектов"
      text="Загрузите прайс, договоры или документацию один раз - модель будет отвечать с их учётом в каждом чате проекта."
    />
  );

  return (
    <section className="view">
      <ViewHeader title="Проекты" sub="Файлы и инструкция один раз - для всех чатов проекта">
        <Button variant="primary" icon={<IconPlus size={14} />} onClick={create}>
          Новый проект
        </Button>
      </ViewHeader>
      <ViewBody width="narrow">
        <LoadView
          loaded={projects}
          isEmpty={(list) => list.length === 0}
          empty={empty}
          icon={FOLDER}
          signInText="Проекты доступны после входа по почте"
        >
          {(list) => (
            <div className="card pj-rows">
              {list.map(({ id, name, files, chats, team }) => (
                <button key={id} type="button" className="list-row pj-row" onClick={() => onOpen(id)}>
                  <IconFolder size={18} />
                  <span className="pj-text">
                    <b className="ellipsis">{name}</b>
                    <small className="muted">{`${filesText(files)} · ${chatsText(chats)}${team ? " · командный" : ""}`}</small>
                  </span>
                  <IconChevronRight size={14} />
                </button>
              ))}
            </div>
          )}
        </LoadView>
      </ViewBody>
    </section>
  );
}
