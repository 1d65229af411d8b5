import { Logo } from "@/shared/icons";
import type { User } from "@/shared/service";
import { Button, Segmented } from "@/shared/ui";
import { Credentials } from "./Credentials";
import { Feedback } from "./Feedback";
import { canSubmit, isConfirming, type Mode, submitLabel } from "./form";
import { LegalLine } from "./LegalLine";
import { Providers } from "./Providers";
import { useSignIn } from "./useSignIn";
import "./sign-in.css";

const MODES: [Mode, string][] = [
  ["code", "По коду"],
  ["login", "С паролем"],
  ["register", "Регистрация"],
];

interface Props {
  /** With the user who signed in, when the service names them. */
  onDone: (user: User | undefined) => void;
  /** The form for a guest who is already in the workspace, and may go back to it through `onCancel`. */
  upgrade?: boolean;
  onCancel?: () => void;
  /** Why the user is here, when they did not ask to be. */
  note?: string | null;
}

export function SignInScreen({ onDone, upgrade = false, onCancel, note }: Props) {
  const { form, edit, submit, switchMode, resendConfirmation, startProvider, enterAsGuest } = useSignIn(onDone);

  return (
    <div className="login" data-drag-region>
      <form
        className="login-card"
        aria-label="Вход"
        onSubmit={(event) => {
          event.preventDefault();
          submit();
        }}
      >
        <header className="login-brand">
          <span aria-hidden>
            <Logo size={26} />
          </span>
          <h1>Тевло</h1>
        </header>
        {note && (
          <p className="login-note" role="status">
            {note}
          </p>
        )}
        <p className="login-subtitle">
          {upgrade
            ? "Войдите или зарегистрируйтесь - чаты, начатые без входа, останутся с вами"
            : "Все нейросети в одной подписке"}
        </p>

        <Segmented label="Способ входа" items={MODES} value={form.mode} onChange={switchMode} />
        <Credentials form={form} onEdit={edit} />
        <Feedback form={form} />
        <Button type="submit" variant="primary" size="wide" disabled={!canSubmit(form)}>
          {submitLabel(form)}
        </Button>
        {isConfirming(form) && (
          <Button variant="ghost" size="wide" disabled={form.busy} onClick={resendConfirmation}>
            Прислать код ещё раз
          </Button>
        )}

        <div className="login-divider">или</div>
        <Providers
          waiting={form.provider !== null}
          disabled={form.busy}
          onStart={startProvider}
          onCancel={() => edit({ provider: null })}
        />
        <Button variant="ghost" size="wide" disabled={form.busy} onClick={upgrade ? onCancel : enterAsGuest}>
          {upgrade ? "Продолжить без входа" : "Попробовать без входа"}
        </Button>
        <LegalLine />
      </form>
    </div>
  );
}
