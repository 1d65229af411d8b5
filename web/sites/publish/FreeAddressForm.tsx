import { useState } from "react";
import { toast } from "@/shared/events";
import { useAction } from "@/shared/hooks";
import { IconArrowUp } from "@/shared/icons";
import { Button, cx, ErrorText, Field, Input } from "@/shared/ui";
import { Note } from "../panel/parts";
import type { Site } from "../types";
import { publishSite } from "./api";
import { MAX_LABEL, useLabel } from "./useLabel";

interface Props {
  chatId: string | null;
  hasPages: boolean;
  domain: string;
  onPublished: (site: Site) => void;
}

export function FreeAddressForm({ chatId, hasPages, domain, onPublished }: Props) {
  const { label, answer, type } = useLabel();
  const [error, setError] = useState<unknown>(null);

  const [publish, publishing] = useAction(async () => {
    if (!chatId) return;
    setError(null);
    onPublished((await publishSite(chatId, label)).site);
    toast("Сайт опубликован");
  }, setError);

  return (
    <>
      <Field
        label="Бесплатный адрес с HTTPS"
        className={cx(answer?.ok && "ok")}
        hint={answer?.ok ? "Свободен" : "Латинские буквы, цифры и дефис"}
        error={answer?.ok ? null : answer?.error}
      >
        <span className="sp-addr">
          <Input placeholder="moy-salon" maxLength={MAX_LABEL} spellCheck={false} value={label} onChange={type} />
          <b>.{domain}</b>
        </span>
      </Field>
      <Button
        variant="lime"
        size="wide"
        icon={<IconArrowUp />}
        busy={publishing}
        disabled={!answer?.ok || !hasPages || !chatId}
        onClick={publish}
      >
        {publishing ? "Публикуем…" : "Опубликовать"}
      </Button>
      <ErrorText error={error} />
      {!hasPages && <Note>Сначала соберите сайт в чате.</Note>}
    </>
  );
}
