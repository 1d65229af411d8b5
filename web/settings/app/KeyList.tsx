import { Fragment } from "react";
import { COMMAND_KEY, isMac } from "@/shared/env";

const SHIFTED = isMac ? "⌘⇧" : "Ctrl+Shift+";

const BINDINGS = [
  [`${COMMAND_KEY}N`, "Новый чат"],
  [`${COMMAND_KEY}K`, "Найти чат или команду"],
  [`${COMMAND_KEY}1 … ${COMMAND_KEY}9`, "Разделы на левой панели"],
  [`${COMMAND_KEY}\\`, "Скрыть или показать историю чатов"],
  [`${SHIFTED}2`, "Снимок экрана в чат"],
  [`${SHIFTED}N`, "Открытый чат - в отдельном окне"],
  [`${COMMAND_KEY},`, "Настройки"],
];

export function KeyList() {
  return (
    <dl className="keys-list">
      {BINDINGS.map(([keys, text]) => (
        <Fragment key={keys}>
          <dt>
            <kbd>{keys}</kbd>
          </dt>
          <dd>{text}</dd>
        </Fragment>
      ))}
    </dl>
  );
}
