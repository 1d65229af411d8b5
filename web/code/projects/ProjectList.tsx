import { useAction, useLoad } from "@/shared/hooks";
import { IconChevronRight, IconFolder, IconPlus } from "@/shared/icons";
import { isUnauthorized } from "@/shared/service";
import { Button, EmptyState, FailureState, LoadingState, promptDialog, ViewBody, ViewHeader } from "@/shared/ui";
import { chatsText, filesText } from "../files/counts";
import { createProject, listProjects } from "./api";

const FOLDER = <IconFolder size={22} />;

export function ProjectList({ onOpen }: { onOpen: (id: string) => void }) {
  const { data: projects, error } = useLoad(listProjects);

  const [create] = useAction(async () => {
    const name = await promptDialog("Название проекта", {
      placeholder: "Например, Курсовая по экономике",
      ok: "Создать",
    });
    if (name?.trim()) onOpen(await createProject(name));
  });

  function body() {
    if (error) {
      const signInText = isUnauthorized(error) ? "Проекты доступны после входа по почте" : undefined;
      return <FailureState error={error} icon={FOLDER} signInText={signInText} />;
    }
    if (!projects) return <LoadingState />;
    if (projects.length === 0) {
      const text =
        "Загрузите прайс, договоры или документацию один раз - модель будет отвечать с их учётом в каждом чате проекта.";
      return <EmptyState icon={FOLDER} title="Пока нет проектов" text={text} />;
    }
    return (
      <div className="card pj-rows">
        {projects.map(({ id, name, files, chats, team }) => (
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
    );
  }

  return (
    <section className="view">
      <ViewHeader title="Проекты" sub="Файлы и инструкция один раз - для всех чатов проекта">
        <Button variant="primary" icon={<IconPlus size={14} />} onClick={create}>
          Новый проект
        </Button>
      </ViewHeader>
      <ViewBody width="narrow">{body()}</ViewBody>
    </section>
  );
}
