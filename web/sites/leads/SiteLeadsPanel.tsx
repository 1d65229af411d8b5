import { IconChat } from "@/shared/icons";
import { LoadView } from "@/shared/ui";
import { LEAD_FORM_REQUEST } from "../chat/requests";
import { AskButton, Hint, Section } from "../panel/parts";
import { useSiteSettings } from "../settings/useSiteSettings";
import { LeadList } from "./LeadList";
import { LeadNotifications } from "./LeadNotifications";
import { useLeads } from "./useLeads";

interface Props {
  chatId: string;
  ver: number;
  busy: boolean;
  send: (request: string) => void;
  onUnread: (count: number) => void;
}

export function SiteLeadsPanel({ chatId, ver, busy, send, onUnread }: Props) {
  const stored = useSiteSettings(chatId, ver);
  const { loaded, knowsBot, tgLinked, tgLink, act } = useLeads(chatId, onUnread);
  return (
    <>
      <Section title="Куда присылать">
        <LoadView
          loaded={stored.loaded}
          placeholder={<LeadNotifications stored={stored} lacksBot={false} />}
          icon={<IconChat />}
        >
          {() => <LeadNotifications stored={stored} lacksBot={knowsBot && !tgLinked} botLink={tgLink} />}
        </LoadView>
        {stored.slots && !stored.slots.leads && (
          <Hint
            title="На сайте нет формы заявки"
            text="Добавим аккуратную форму «Записаться» - заявки сразу пойдут сюда."
          >
            <AskButton disabled={busy} onClick={() => send(LEAD_FORM_REQUEST)}>
              Добавить форму
            </AskButton>
          </Hint>
        )}
      </Section>
      <LeadList loaded={loaded} onAct={act} />
    </>
  );
}
