import { toast } from "@/shared/events";
import { useAction } from "@/shared/hooks";
import { IconSparkle } from "@/shared/icons";
import { Button, LoadView } from "@/shared/ui";
import { AskButton, Hint, Note, Section } from "../panel/parts";
import type { Look } from "../settings/api";
import { useDraft } from "../settings/useDraft";
import { type SettingsPanelProps, useSiteSettings } from "../settings/useSiteSettings";
import { LookForm } from "./LookForm";
import { THEME_VARS_PROMPT } from "./looks";
import { fontCssUrl, siteThemeCss } from "./theme";

export function SiteDesignPanel({
  chatId,
  ver,
  busy,
  send,
  mayRewrite,
  onEdit,
  frames,
}: SettingsPanelProps & { frames: () => Window[] }) {
  const { settings, post, loaded } = useSiteSettings(chatId, ver);
  const { form: look, dirty, change, discard, markSaved } = useDraft(settings?.theme ?? {});

  /** Restyles the previews without saving; null takes that style away. */
  function showLive(shown: Look | null) {
    const message = { qornVars: shown ? siteThemeCss(shown) : "", font: shown && fontCssUrl(shown) };
    for (const frame of frames()) frame.postMessage(message, "*");
  }

  function tryOn(changes: Look) {
    change(changes);
    showLive({ ...look, ...changes });
  }

  function cancel() {
    discard();
    showLive(null);
  }

  const [save, saving] = useAction(async () => {
    if (!mayRewrite()) return;
    const reply = await post({ patch: { theme: look }, apply: "theme" });
    markSaved();
    onEdit(reply);
    toast(
      reply.themeHits
        ? "Оформление сохранено"
        : "Сохранили, но на сайте нет переменных оформления - нажмите «Подготовить сайт»",
    );
  });

  const prepare = (
    <Section>
      <Hint
        title="Подготовить сайт к смене оформления"
        text="Один раз переведём цвета и шрифты сайта на настройки - внешний вид не изменится. После этого палитру и шрифты можно менять здесь мгновенно и бесплатно."
      >
        <AskButton variant="lime" disabled={busy} onClick={() => send(THEME_VARS_PROMPT)}>
          Подготовить сайт
        </AskButton>
      </Hint>
    </Section>
  );

  const form = (
    <>
      <LookForm look={look} onChange={tryOn} />
      <Section>
        <Note>Изменения сразу видны в предпросмотре. В интернет попадут после «Обновить сайт».</Note>
      </Section>
      <Section className="sbp-save">
        <div className="hstack">
          <Button variant="lime" className="grow" busy={saving} disabled={busy || !dirty} onClick={save}>
            {saving ? "Сохраняем…" : "Сохранить оформление"}
          </Button>
          {dirty && (
            <Button variant="ghost" onClick={cancel}>
              Отменить
            </Button>
          )}
        </div>
      </Section>
    </>
  );

  return (
    <LoadView loaded={loaded} icon={<IconSparkle />}>
      {({ slots }) => (slots.theme ? form : prepare)}
    </LoadView>
  );
}
