import { confirmDialog } from "@/shared/desktop";
import { toast } from "@/shared/events";
import { useAction, useLoad } from "@/shared/hooks";
import { IconChat, IconFolder } from "@/shared/icons";
import type { ChatSeed } from "@/shared/navigation";
import { Button, LoadView, ViewBody, ViewHeader } from "@/shared/ui";
import { deleteProject, fetchProject, saveInstructions } from "./api";
import { InstructionField } from "./InstructionField";
import { ProjectChats } from "./ProjectChats";
import { ProjectFiles } from "./ProjectFiles";

interface Props {
  id: string;
  onBack: () => void;
  onNewChat: (seed: ChatSeed) => void;
  onOpenChat: (chatId: string) => void;
}

export function ProjectPage({ id, onBack, onNewChat, onOpenChat }: Props) {
  const loaded = useLoad((signal) => fetchProject(id, signal), id);
  const { data: project, reload, update } = loaded;

  async function save(instructions: string) {
    await saveInstructions(id, instructions);
    update((loaded) => ({ ...loaded, instructions }));
    toast("Инструкция сохранена");
    // A load that began before the save would bring the old text back.
    void reload();
  }

  const [remove] = useAction(async () => {
    if (!(await confirmDialog("Удалить проект? Чаты останутся, но без файлов проекта.", { danger: true }))) return;
    await deleteProject(id).catch(toast);
    onBack();
  });

  return (
    <section className="view">
      <ViewHeader nested title={project?.name ?? "Проект"} sub={project && "Проект"}>
        <Button variant="ghost" onClick={onBack}>
          Все проекты
        </Button>
        {project && (
          <Button
            variant="primary"
            icon={<IconChat size={14} />}
            onClick={() => onNewChat({ projectId: id, projectName: project.name })}
          >
            Чат в проекте
          </Button>
        )}
      </ViewHeader>
      <ViewBody>
        <LoadView loaded={loaded} icon={<IconFolder size={22} />}>
          {(project) => (
            <div className="pj-columns">
              <div className="vstack">
                <InstructionField saved={project.instructions} onSave={save} />
                <ProjectFiles project={project} onChanged={reload} />
              </div>
              <div className="vstack">
                <ProjectChats chats={project.chats} onOpen={onOpenChat} />
                <hr />
                <Button variant="danger-ghost" onClick={remove}>
                  Удалить проект
                </Button>
              </div>
            </div>
          )}
        </LoadView>
      </ViewBody>
    </section>
  );
}
