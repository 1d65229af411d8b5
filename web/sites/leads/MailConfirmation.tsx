import { useState } from "react";
import { toast } from "@/shared/events";
import { useAction } from "@/shared/hooks";
import { IconCheck } from "@/shared/icons";
import { Button, Input, isSubmitKey } from "@/shared/ui";
import { Hint } from "../panel/parts";
import type { StoredSettings } from "../settings/useSiteSettings";

const CODE_LENGTH = 6;

export function MailConfirmation({ email, post }: { email: string; post: StoredSettings["post"] }) {
  const [sent, setSent] = useState(false);
  const [code, setCode] = useState("");
  const complete = code.length === CODE_LENGTH;

  const [askForCode, asking] = useAction(async () => {
    const { mail } = await post({ action: "mailCode" });
    toast(mail ? `Отправили код на ${email}` : "Почта не настроена - код в логе сервера");
    setSent(true);
  });

  const [confirm, confirming] = useAction(async () => {
    await post({ action: "mailConfirm", code });
    toast("Почта подтверждена - заявки будут приходить и туда");
  });

  return (
    <Hint
      title="Подтвердите почту"
      text={`Пока адрес не подтверждён, заявки приходят только в Telegram и сюда. Пришлём на ${email} код из 6 цифр.`}
    >
      {sent && (
        <div className="sp-row">
          <Input
            aria-label="Код из письма"
            placeholder="Код из письма"
            inputMode="numeric"
            autoComplete="one-time-code"
            value={code}
            onChange={(text) => setCode(text.replace(/\D/g, "").slice(0, CODE_LENGTH))}
            onKeyDown={(event) => isSubmitKey(event) && complete && confirm()}
          />
          <Button
            variant="lime"
            size="sm"
            icon={<IconCheck size={14} />}
            busy={confirming}
            disabled={!complete}
            onClick={confirm}
          >
            Подтвердить
          </Button>
        </div>
      )}
      <Button variant={sent ? "ghost" : "lime"} size="sm" busy={asking} onClick={askForCode}>
        {sent ? "Прислать ещё раз" : "Прислать код"}
      </Button>
    </Hint>
  );
}
