import { Button } from "@/shared/ui";
import type { Prompt } from "../run/Agent";

/** It does not take the focus: a key meant for the composer must not allow a payment. */
export function ConfirmPrompt({ what, detail, answer }: Prompt) {
  return (
    <div className="ab-confirm" role="alertdialog" aria-label="Подтверждение действия">
      <div className="grow">
        <b>{what}</b>
        <p className="selectable">{detail}</p>
        <small className="muted">Агент ждёт вашего решения. Проверьте страницу ниже.</small>
      </div>
      <div className="hstack">
        <Button variant="primary" size="sm" onClick={() => answer(true)}>
          Разрешить
        </Button>
        <Button size="sm" onClick={() => answer(false)}>
          Отклонить
        </Button>
      </div>
    </div>
  );
}
