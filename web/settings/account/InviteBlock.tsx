import { SITE } from "@/shared/env";
import { toast } from "@/shared/events";
import { useCopy, useLoad } from "@/shared/hooks";
import { IconCopy, IconShare } from "@/shared/icons";
import { creditsText } from "@/shared/text";
import { Button } from "@/shared/ui";
import { type Invitation, loadInvitation } from "../api";
import { Section } from "../Section";
import { shareInvitation } from "./share";

function offerText({ inviteBonus, refBonus, refs }: Invitation = {}): string {
  const atOnce = `Друг сразу при регистрации получит ${creditsText(inviteBonus ?? 100)} на картинки и видео.`;
  const later = `А когда он оплатит тариф, вы оба получите ${refBonus ?? "10 запросов к топ-моделям и 100 кредитов"}.`;
  return `${atOnce} ${later}${refs ? ` Приглашено: ${refs.n}, оплатили: ${refs.paid}.` : ""}`;
}

function LinkRow({ invitation }: { invitation: Invitation | undefined }) {
  const link = invitation?.ref ? `${SITE}/r/${invitation.ref}` : "";
  const shown = link || (invitation ? "Ссылка появится после регистрации" : "Загружаем…");
  const { copy } = useCopy(() => toast("Не удалось скопировать"));

  async function copyLink() {
    if (await copy(link)) toast("Ссылка скопирована");
  }

  return (
    <div className="set-row ref-row">
      <input
        className="input"
        readOnly
        aria-label="Ваша ссылка-приглашение"
        value={shown}
        // A narrow row cuts the field; its whole text stays within reach.
        title={shown}
        onFocus={(event) => event.target.select()}
      />
      <Button icon={<IconCopy size={13} />} disabled={!link} onClick={copyLink}>
        Копировать
      </Button>
      <Button icon={<IconShare size={13} />} disabled={!link} onClick={() => shareInvitation(link).catch(toast)}>
        Поделиться
      </Button>
    </div>
  );
}

export function InviteBlock() {
  const { data, error, loading, reload } = useLoad(loadInvitation);
  return (
    <Section title="Пригласите друга">
      <p className="muted small">{offerText(data)}</p>
      {error && !loading ? (
        <div className="set-row">
          <span className="err">Не удалось загрузить ссылку.</span>
          <Button onClick={reload}>Повторить</Button>
        </div>
      ) : (
        <LinkRow invitation={data} />
      )}
    </Section>
  );
}
