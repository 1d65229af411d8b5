import { useState } from "react";
import { IconClose } from "@/shared/icons";
import { cx, IconButton, Modal } from "@/shared/ui";
import { AccountTab } from "./account/AccountTab";
import { useAccount } from "./account/useAccount";
import { AppTab } from "./app/AppTab";
import { useAppSettings } from "./app/useAppSettings";
import { MemoryTab } from "./memory/MemoryTab";
import { useMemory } from "./memory/useMemory";
import "./settings.css";

const TABS = [
  ["account", "Аккаунт и тариф"],
  ["memory", "Память"],
  ["app", "Приложение"],
] as const;

interface Props {
  onClose: () => void;
  onLogout: () => void;
  /** A guest wants to sign in by e-mail and keep the chats. */
  onUpgrade: () => void;
}

export function SettingsDialog({ onClose, onLogout, onUpgrade }: Props) {
  const [tab, setTab] = useState<(typeof TABS)[number][0]>("account");
  // Held here, so that an unsaved text outlives a look at another tab.
  const memory = useMemory(tab === "memory");
  const appSettings = useAppSettings();
  // The current plan and quotas, asked for on every opening.
  const account = useAccount();

  return (
    <Modal label="Настройки" className="settings" onClose={onClose}>
      <nav className="set-tabs">
        <h2>Настройки</h2>
        {TABS.map(([id, title]) => (
          <button
            key={id}
            type="button"
            className={cx("list-row", id === tab && "on")}
            aria-current={id === tab}
            onClick={() => setTab(id)}
          >
            {title}
          </button>
        ))}
      </nav>
      <div className="set-body">
        <IconButton label="Закрыть" className="x" onClick={onClose}>
          <IconClose size={16} />
        </IconButton>
        <div key={tab} className="set-page">
          {tab === "account" && <AccountTab account={account} onLogout={onLogout} onUpgrade={onUpgrade} />}
          {tab === "memory" && <MemoryTab memory={memory} />}
          {tab === "app" && <AppTab settings={appSettings} />}
        </div>
      </div>
    </Modal>
  );
}
