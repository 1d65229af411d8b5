import { IconTrash } from "@/shared/icons";
import { Button } from "@/shared/ui";
import { Section } from "../panel/parts";
import { isPublished } from "../status";
import { type SiteProps, useSiteAction } from "./useSiteAction";

const UNPUBLISH_QUESTION = "Снять сайт с публикации? Адрес останется за вами, вернуть можно в один клик.";

export function RemovalActions({ site, onSite }: SiteProps) {
  const [act, acting] = useSiteAction({ site, onSite });
  const boughtDomain = site.order?.status === "registered" ? " Купленный домен останется вашим." : "";
  const deleteQuestion = `Удалить сайт ${site.name} из интернета? Адрес освободится, а сам проект с чатом останется здесь.${boughtDomain}`;

  return (
    <Section className="sp-danger">
      <div className="sp-row">
        {isPublished(site) ? (
          <Button variant="ghost" size="sm" disabled={acting} onClick={() => act("unpublish", UNPUBLISH_QUESTION)}>
            Снять с публикации
          </Button>
        ) : (
          <Button variant="ghost" size="sm" disabled={acting} onClick={() => act("restore")}>
            Вернуть в публикацию
          </Button>
        )}
        <Button
          variant="danger-ghost"
          size="sm"
          icon={<IconTrash size={14} />}
          disabled={acting}
          onClick={() => act("delete", deleteQuestion)}
        >
          Удалить
        </Button>
      </div>
    </Section>
  );
}
