import { confirmDialog } from "@/shared/desktop";
import { IconChat, IconCheck, IconTrash } from "@/shared/icons";
import { Button, LoadView } from "@/shared/ui";
import { Note, Section } from "../panel/parts";
import type { LeadAction, SiteLead } from "./api";
import { LeadCard } from "./LeadCard";
import "./leads.css";

const NO_LEADS = "Пока заявок нет. Они появятся здесь, как только посетитель отправит форму на опубликованном сайте.";

interface Props {
  loaded: { data: SiteLead[] | undefined; error: unknown; reload: () => unknown };
  onAct: (action: LeadAction, id: string) => void;
}

export function LeadList({ loaded, onAct }: Props) {
  const leads = loaded.data ?? [];
  const real = leads.filter((lead) => !lead.spam);
  const spam = leads.filter((lead) => lead.spam);

  async function remove(id: string) {
    if (await confirmDialog("Удалить заявку?")) onAct("delete", id);
  }

  return (
    <Section title="Заявки" aside={real.length > 0 && <span className="sbp-count">{real.length}</span>}>
      <LoadView loaded={loaded} icon={<IconChat />}>
        {() => (
          <>
            {real.length === 0 && <Note>{spam.length > 0 ? "Настоящих заявок пока нет." : NO_LEADS}</Note>}
            {real.map((lead) => (
              <LeadCard key={lead.id} lead={lead} onDelete={() => remove(lead.id)} />
            ))}
            {spam.length > 0 && (
              <details className="sbp-spam">
                <summary>
                  Похоже на спам · {spam.length}
                  <small> - без уведомлений</small>
                </summary>
                {spam.map((lead) => (
                  <LeadCard key={lead.id} lead={lead}>
                    <div className="sp-row">
                      <Button
                        variant="ghost"
                        size="sm"
                        icon={<IconCheck size={14} />}
                        onClick={() => onAct("notspam", lead.id)}
                      >
                        Не спам
                      </Button>
                      <Button
                        variant="danger-ghost"
                        size="sm"
                        icon={<IconTrash size={14} />}
                        onClick={() => onAct("delete", lead.id)}
                      >
                        Удалить
                      </Button>
                    </div>
                  </LeadCard>
                ))}
              </details>
            )}
          </>
        )}
      </LoadView>
    </Section>
  );
}
