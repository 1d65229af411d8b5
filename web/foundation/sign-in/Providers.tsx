import type { Provider } from "@/shared/service";
import { Button } from "@/shared/ui";

const PROVIDERS: [Provider, string][] = [
  ["yandex", "Яндекс ID"],
  ["vk", "VK ID"],
];

interface Props {
  /** A provider's sign-in is open in the browser. */
  waiting: boolean;
  disabled: boolean;
  onStart: (provider: Provider) => void;
  onCancel: () => void;
}

export function Providers({ waiting, disabled, onStart, onCancel }: Props) {
  return (
    <>
      <div className="login-providers">
        {PROVIDERS.map(([id, name]) => (
          <Button key={id} size="wide" disabled={disabled} onClick={() => onStart(id)}>
            {name}
          </Button>
        ))}
      </div>
      {waiting && (
        <p className="login-note" role="status">
          {"Вход открылся в браузере. Подтвердите его там - Тевло откроется сам. "}
          <button type="button" className="login-link" onClick={onCancel}>
            Отмена
          </button>
        </p>
      )}
    </>
  );
}
