import { useAction } from "@/shared/hooks";
import { logout } from "@/shared/service";
import { Button } from "@/shared/ui";

export interface SignOutProps {
  onLogout: () => void;
  onUpgrade: () => void;
}

export function SignOut({ isGuest, onLogout, onUpgrade }: SignOutProps & { isGuest: boolean }) {
  const [signOut, busy] = useAction(() => logout().finally(onLogout));
  return (
    <div className="set-section">
      {isGuest && (
        <>
          <Button variant="primary" onClick={onUpgrade}>
            Войти по почте, сохранив чаты
          </Button>
          <p className="muted small">
            Чаты, начатые без входа, перейдут в аккаунт и появятся на всех устройствах. «Выйти» их не сохранит.
          </p>
        </>
      )}
      <Button variant="danger-ghost" busy={busy} onClick={signOut}>
        {isGuest ? "Выйти без сохранения" : "Выйти из аккаунта"}
      </Button>
    </div>
  );
}
