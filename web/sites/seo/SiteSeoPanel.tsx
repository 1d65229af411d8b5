import { useState } from "react";
import { toast } from "@/shared/events";
import { useAction } from "@/shared/hooks";
import { IconCheck, IconSearch } from "@/shared/icons";
import { Button, Checkbox, Field, Input, LoadView, TextArea } from "@/shared/ui";
import { Note, Section } from "../panel/parts";
import { useAuthedImage } from "../settings/useAuthedImage";
import { useDraft } from "../settings/useDraft";
import { useSiteSettings } from "../settings/useSiteSettings";
import "./seo.css";

const MAX_TITLE = 70;
const MAX_DESCRIPTION = 200;

export function SiteSeoPanel({ chatId, ver, title }: { chatId: string; ver: number; title: string }) {
  const { settings, post, loaded } = useSiteSettings(chatId, ver);
  const { form, change, markSaved } = useDraft({
    title: settings?.seo?.title ?? "",
    description: settings?.seo?.description ?? "",
    noindex: settings?.seo?.noindex ?? false,
    metrika: settings?.metrika ?? "",
  });
  const [expanded, setExpanded] = useState(false);
  const [pictureVersion, setPictureVersion] = useState(0);
  const picture = useAuthedImage(expanded ? `/api/sites/og?chatId=${chatId}&v=${pictureVersion}` : null);

  const [save, saving] = useAction(async () => {
    const { metrika, ...seo } = form;
    await post({ patch: { seo, metrika } });
    markSaved();
    setPictureVersion((version) => version + 1);
    toast("Сохранено. В интернет попадёт после «Обновить сайт»");
  });

  const fields = (locked: boolean) => (
    <fieldset className="sp-fields" disabled={locked}>
      <Field label="Заголовок в поиске" hint={`${form.title.length}/${MAX_TITLE}`}>
        <Input
          maxLength={MAX_TITLE}
          placeholder={title}
          value={form.title}
          onChange={(text) => change({ title: text })}
        />
      </Field>
      <Field label="Описание" hint={`${form.description.length}/${MAX_DESCRIPTION}`}>
        <TextArea
          maxLength={MAX_DESCRIPTION}
          placeholder="Чем занимаетесь, где, почему вы. 1-2 предложения"
          value={form.description}
          onChange={(description) => change({ description })}
        />
      </Field>
      <Field label="Превью ссылки в Telegram и ВКонтакте" group>
        <div className="sbp-og">{picture && <img src={picture} alt="Картинка превью ссылки" />}</div>
      </Field>
      <Field
        label="Яндекс Метрика - номер счётчика"
        hint="Создайте счётчик на metrika.yandex.ru и вставьте его номер - код встанет на все страницы сам"
      >
        <Input
          inputMode="numeric"
          placeholder="98765432"
          value={form.metrika}
          onChange={(text) => change({ metrika: text.replace(/\D/g, "") })}
        />
      </Field>
      <Checkbox checked={form.noindex} onChange={(noindex) => change({ noindex })}>
        Скрыть сайт от поисковиков
      </Checkbox>
      <Button variant="ghost" icon={<IconCheck size={14} />} busy={saving} disabled={locked} onClick={save}>
        Сохранить
      </Button>
    </fieldset>
  );

  const toggle = (
    <Button
      variant="ghost"
      size="sm"
      className="sbp-more"
      aria-expanded={expanded}
      onClick={() => setExpanded(!expanded)}
    >
      {expanded ? "Свернуть" : "Настроить"}
    </Button>
  );

  return (
    <Section title="Поиск и аналитика" mark={<IconSearch size={12} />} aside={toggle}>
      {expanded ? (
        // Locked in its place until the settings come.
        <LoadView loaded={loaded} placeholder={fields(true)}>
          {() => fields(false)}
        </LoadView>
      ) : (
        <Note>
          Заголовок и описание для Яндекса, картинка для превью ссылки в мессенджерах, Яндекс Метрика. Карта сайта и
          robots.txt делаются сами.
        </Note>
      )}
    </Section>
  );
}
