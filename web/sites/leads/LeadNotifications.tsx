import { useState } from "react";
import { openExternal } from "@/shared/desktop";
import { toast } from "@/shared/events";
import { IconOpen } from "@/shared/icons";
import { Button, Field, Input, Switch } from "@/shared/ui";
import { Note } from "../panel/parts";
import { useDraft } from "../settings/useDraft";
import type { StoredSettings } from "../settings/useSiteSettings";
import { MailConfirmation } from "./MailConfirmation";

interface Props {
  stored: StoredSettings;
  lacksBot: boolean;
  botLink?: string;
}

/** Where new leads are sent. Each change is saved at once. */
export function LeadNotifications({ stored: { settings, post }, lacksBot, botLink }: Props) {
  const { tg: savedTg = true, email: savedEmail = "", emailOk } = settings?.leads ?? {};
  const { form, change, markSaved } = useDraft({ email: savedEmail });
  const [savingTg, setSavingTg] = useState<boolean | null>(null);
  const tg = savingTg ?? savedTg;
  const showsSaved = form.email.trim().toLowerCase() === savedEmail;

  async function save(changes: { tg?: boolean }) {
    try {
      await post({ patch: { leads: { tg, email: form.email, ...changes } } });
      markSaved();
      toast("Сохранено");
    } catch (error) {
      toast(error);
    }
  }

  async function toggleTelegram(on: boolean) {
    setSavingTg(on);
    await save({ tg: on });
    setSavingTg(null);
  }

  return (
    <>
      <div className="sp-row">
        <span className="grow">В Telegram{lacksBot && <span className="muted"> - сначала подключите бота</span>}</span>
        <Switch label="В Telegram" checked={tg} disabled={!settings} onChange={toggleTelegram} />
      </div>
      {lacksBot && botLink && (
        <div className="sp-row">
          <Button variant="ghost" size="sm" icon={<IconOpen size={14} />} onClick={() => openExternal(botLink)}>
            Подключить Telegram
          </Button>
        </div>
      )}
      <Field label="На почту">
        <Input
          type="email"
          placeholder="zayavki@example.ru"
          disabled={!settings}
          value={form.email}
          onChange={(email) => change({ email })}
          onBlur={() => showsSaved || save({})}
        />
      </Field>
      {savedEmail &&
        showsSaved &&
        (emailOk === savedEmail ? (
          <Note className="ok">Почта подтверждена</Note>
        ) : (
          <MailConfirmation key={savedEmail} email={savedEmail} post={post} />
        ))}
    </>
  );
}
