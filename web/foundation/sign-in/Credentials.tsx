import type { ComponentProps } from "react";
import { Input } from "@/shared/ui";
import { awaitsCode, CONFIRMATION_LENGTH, type Form, isConfirming } from "./form";

const Entry = ({ label, ...input }: { label: string } & ComponentProps<typeof Input>) => (
  <Input aria-label={label} placeholder={label} {...input} />
);

interface Props {
  form: Form;
  onEdit: (change: Partial<Form>) => void;
}

/** The fields of the current step. Each takes the focus as it appears. */
export function Credentials({ form, onEdit }: Props) {
  const isNewAccount = form.mode === "register";
  const locked = isConfirming(form);
  return (
    <>
      <Entry
        label="Почта"
        type="email"
        autoComplete="email"
        required
        autoFocus
        disabled={locked}
        value={form.email}
        onChange={(email) => onEdit({ email })}
      />
      {form.mode !== "code" && (
        <Entry
          label={isNewAccount ? "Пароль, от 8 символов" : "Пароль"}
          type="password"
          autoComplete={isNewAccount ? "new-password" : "current-password"}
          required
          disabled={locked}
          value={form.password}
          onChange={(password) => onEdit({ password })}
        />
      )}
      {awaitsCode(form) && (
        <Entry
          label="Код из письма"
          inputMode="numeric"
          autoFocus
          value={form.code}
          onChange={(code) => onEdit({ code })}
        />
      )}
      {isConfirming(form) && (
        <Entry
          label="6 цифр из письма"
          inputMode="numeric"
          autoComplete="one-time-code"
          autoFocus
          value={form.confirmation}
          // Not `maxLength`, which would cut a pasted "123 456" before the blank is removed.
          onChange={(text) => onEdit({ confirmation: text.replace(/\D/g, "").slice(0, CONFIRMATION_LENGTH) })}
        />
      )}
      {form.needsOtp && (
        <>
          <p className="login-hint">
            Включён вход в два шага: введите 6 цифр из приложения-аутентификатора или резервный код.
          </p>
          <Entry
            label="Код из приложения"
            autoFocus
            value={form.otp}
            onChange={(text) => onEdit({ otp: text.trim() })}
          />
        </>
      )}
    </>
  );
}
