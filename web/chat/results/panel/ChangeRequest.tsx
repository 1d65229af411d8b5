import { useState } from "react";
import { IconArrowUp } from "@/shared/icons";
import { Button, isSubmitKey, TextArea } from "@/shared/ui";

export function ChangeRequest({ busy, onSend }: { busy: boolean; onSend: (wish: string) => void }) {
  const [wish, setWish] = useState("");
  const canSend = !busy && wish.trim() !== "";

  function send() {
    if (!canSend) return;
    onSend(wish);
    setWish("");
  }

  return (
    <footer className="result-ask">
      <TextArea
        rows={1}
        maxHeight={120}
        placeholder="Что изменить?"
        aria-label="Что изменить в результате"
        value={wish}
        onChange={setWish}
        onKeyDown={(event) => {
          if (!isSubmitKey(event)) return;
          event.preventDefault();
          send();
        }}
      />
      <Button
        variant="primary"
        icon={<IconArrowUp />}
        aria-label="Отправить просьбу в чат"
        title={busy ? "Дождитесь ответа" : "Отправить в чат - придёт новая версия"}
        disabled={!canSend}
        onClick={send}
      />
    </footer>
  );
}
