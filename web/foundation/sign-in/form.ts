import { errorText } from "@/shared/errors";
import { Need2FA, NeedCode, type Provider } from "@/shared/service";

export type Mode = "code" | "login" | "register";

export const CONFIRMATION_LENGTH = 6;

export interface Form {
  mode: Mode;
  email: string;
  password: string;
  /** The e-mailed code of the mode "code". */
  code: string;
  codeSent: boolean;
  /** The digits that confirm a registration; null until the service asks for them. */
  confirmation: string | null;
  needsOtp: boolean;
  otp: string;
  /** The provider whose sign-in is open in the browser. */
  provider: Provider | null;
  busy: boolean;
  error: string;
  info: string;
}

const FIRST_STEP = { codeSent: false, confirmation: null, needsOtp: false, otp: "", error: "", info: "" };

export const EMPTY_FORM: Form = {
  ...FIRST_STEP,
  mode: "code",
  email: "",
  password: "",
  code: "",
  provider: null,
  busy: false,
};

export const inMode = (form: Form, mode: Mode): Form => ({ ...form, ...FIRST_STEP, mode });

/** Two of the service's refusals only ask for the next step. */
export function afterFailure(form: Form, error: unknown): Form {
  if (error instanceof NeedCode) return { ...form, confirmation: form.confirmation ?? "", info: error.message };
  if (error instanceof Need2FA) return { ...form, needsOtp: true, error: form.otp ? error.message : "" };
  return { ...form, error: errorText(error) };
}

export const isConfirming = (form: Form): form is Form & { confirmation: string } =>
  form.mode === "register" && form.confirmation !== null;

export const awaitsCode = ({ mode, codeSent }: Form) => mode === "code" && codeSent;

export const canSubmit = (form: Form) =>
  !form.busy && !(isConfirming(form) && form.confirmation.length < CONFIRMATION_LENGTH);

export function submitLabel(form: Form): string {
  if (form.busy) return "Подождите…";
  if (form.mode === "register") return isConfirming(form) ? "Подтвердить и создать аккаунт" : "Создать аккаунт";
  return form.mode === "code" && !form.codeSent ? "Прислать код" : "Войти";
}
