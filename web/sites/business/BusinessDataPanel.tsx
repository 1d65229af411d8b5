import { useState } from "react";
import { toast } from "@/shared/events";
import { useAction } from "@/shared/hooks";
import { IconCheck, IconPencil } from "@/shared/icons";
import { Button, cx, Field, Input, LoadView } from "@/shared/ui";
import { AskButton, Hint, Note, Section } from "../panel/parts";
import { useDraft } from "../settings/useDraft";
import { type SettingsPanelProps, useSiteSettings } from "../settings/useSiteSettings";
import { BIZ_FIELDS, PLACE_BIZ_PROMPT } from "./fields";
import { ServiceList } from "./ServiceList";

const reveal = (element: HTMLElement | null) => element?.scrollIntoView({ block: "nearest" });

export function BusinessDataPanel({ chatId, ver, busy, send, mayRewrite, onEdit }: SettingsPanelProps) {
  const { settings, post, loaded } = useSiteSettings(chatId, ver);
  const { form, dirty, change, markSaved } = useDraft({ biz: settings?.biz ?? {}, services: settings?.services ?? [] });
  const [foundNoPlaces, setFoundNoPlaces] = useState(false);

  const [save, saving] = useAction(async () => {
    if (!mayRewrite()) return;
    const reply = await post({ patch: form, apply: "biz" });
    markSaved();
    onEdit(reply);
    setFoundNoPlaces(!reply.bizHits);
    if (!reply.bizHits) toast("Данные сохранены. На сайте пока нет мест для них - расставим одной кнопкой");
    else
      toast(reply.changed?.length ? "Данные обновлены на всех страницах" : "Данные сохранены - на сайте уже всё так");
  });

  function place() {
    send(PLACE_BIZ_PROMPT);
    setFoundNoPlaces(false);
  }

  const needsPlacesOn = ({ biz }: { biz: boolean }) =>
    foundNoPlaces || (!biz && Object.values(form.biz).some((value) => value.trim()));

  return (
    <LoadView loaded={loaded} icon={<IconPencil />}>
      {({ slots }) => (
        <>
          <Section title="Контакты и реквизиты">
            <Note>
              Впишите один раз - данные встанут на все страницы сайта. Поменяли телефон - он обновится везде, стёрли -
              пропадёт с сайта.
            </Note>
            <div className="sbp-grid">
              {BIZ_FIELDS.map(({ key, label, placeholder, wide }) => (
                <Field key={key} label={label} className={cx(wide && "wide")}>
                  <Input
                    placeholder={placeholder}
                    value={form.biz[key] ?? ""}
                    onChange={(value) => change({ biz: { ...form.biz, [key]: value } })}
                  />
                </Field>
              ))}
            </div>
          </Section>
          <Section title="Услуги и цены">
            <ServiceList services={form.services} onChange={(services) => change({ services })} />
            {needsPlacesOn(slots) && (
              <Hint
                title="Расставить данные на сайте"
                text="Сайт сделан до карточки, поэтому нейросеть один раз разметит места для контактов и цен. Дальше всё меняется отсюда мгновенно."
              >
                <div className="sp-row" ref={foundNoPlaces ? reveal : undefined}>
                  <AskButton disabled={busy || dirty} onClick={place}>
                    Расставить
                  </AskButton>
                  {dirty && <Note>Сначала сохраните данные</Note>}
                </div>
              </Hint>
            )}
          </Section>
          <Section className="sbp-save">
            {dirty && <Note className="sbp-dirty">Есть несохранённые изменения</Note>}
            <Button variant="lime" icon={<IconCheck size={14} />} busy={saving} disabled={busy} onClick={save}>
              {saving ? "Сохраняем…" : "Сохранить на сайте"}
            </Button>
          </Section>
        </>
      )}
    </LoadView>
  );
}
