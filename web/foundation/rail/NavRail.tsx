import { COMMAND_KEY } from "@/shared/env";
import { IconMic, Logo } from "@/shared/icons";
import { useStore } from "@/shared/store";
import { cx, UserAvatar } from "@/shared/ui";
import { type Group, RAIL_SECTIONS } from "./sections";
import { usePendingCount } from "./usePendingCount";
import "./rail.css";

function PendingBadge() {
  const count = usePendingCount();
  if (count === 0) return null;
  return (
    <span className="ri-badge" title={`Идёт генераций: ${count}`}>
      {count > 9 ? "9+" : count}
    </span>
  );
}

function AccountButton({ onClick }: { onClick: () => void }) {
  const user = useStore((store) => store.me?.user);
  const name = user?.guest ? "Гость" : user?.name || user?.email || "Аккаунт";
  return (
    <div className="rail-foot">
      <button
        type="button"
        className="rail-acc"
        title={`${name}\nНастройки и аккаунт · ${COMMAND_KEY},`}
        aria-label="Настройки и аккаунт"
        onClick={onClick}
      >
        <UserAvatar user={user} />
      </button>
    </div>
  );
}

interface NavRailProps {
  group: Group;
  onGo: (group: Group) => void;
  onSettings: () => void;
  onVoice: () => void;
}

export function NavRail({ group: current, onGo, onSettings, onVoice }: NavRailProps) {
  return (
    <nav className="rail" aria-label="Разделы" data-drag-region>
      <div className="rail-logo" data-drag-region>
        <Logo size={20} />
      </div>
      {RAIL_SECTIONS.map(({ group, label, Icon, hint }, index) => (
        <button
          key={group}
          type="button"
          className={cx("ri", group === current && "on")}
          title={`${hint} · ${COMMAND_KEY}${index + 1}`}
          aria-label={label}
          aria-current={group === current ? "page" : undefined}
          onClick={() => onGo(group)}
        >
          <Icon size={20} />
          <span className="ri-label ellipsis">{label}</span>
          {group === "media" && <PendingBadge />}
        </button>
      ))}
      <div className="rail-sp" data-drag-region />
      <button
        type="button"
        className="ri sm"
        title="Голосовой режим: разговор с ИИ голосом"
        aria-label="Голос"
        onClick={onVoice}
      >
        <IconMic size={20} />
        <span className="ri-label ellipsis">Голос</span>
      </button>
      <AccountButton onClick={onSettings} />
    </nav>
  );
}
