import { useState } from "react";
import { errorText } from "@/shared/errors";
import {
  finishOAuth,
  guest,
  type Provider,
  passwordAuth,
  sendCode,
  startOAuth,
  type User,
  verifyCode,
} from "@/shared/service";
import { afterFailure, canSubmit, EMPTY_FORM, type Form, inMode, isConfirming, type Mode } from "./form";
import { useAuthCallback } from "./useAuthCallback";

export function useSignIn(onDone: (user: User | undefined) => void) {
  const [form, setForm] = useState(EMPTY_FORM);
  const edit = (change: Partial<Form>) => setForm((current) => ({ ...current, ...change }));

  async function attempt(step: () => Promise<void>) {
    edit({ busy: true, error: "", info: "" });
    try {
      await step();
    } catch (error) {
      setForm((current) => afterFailure(current, error));
    } finally {
      edit({ busy: false });
    }
  }

  const signIn = (action: () => Promise<User | undefined>) => attempt(() => action().then(onDone));

  async function requestCode() {
    const devCode = await sendCode(form.email);
    edit({ codeSent: true, ...(devCode && { code: devCode }) });
  }

  function submit() {
    if (!canSubmit(form)) return;
    const { mode, email, password, code } = form;
    const otp = form.otp || undefined;
    const confirmation = isConfirming(form) ? form.confirmation : undefined;
    if (mode !== "code") void signIn(() => passwordAuth(email, password, mode, otp, confirmation));
    else if (form.codeSent) void signIn(() => verifyCode(email, code, otp));
    else void attempt(requestCode);
  }

  function startProvider(provider: Provider) {
    edit({ provider, error: "" });
    startOAuth(provider).catch((error) => edit({ provider: null, error: errorText(error) }));
  }

  useAuthCallback((url) => {
    edit({ provider: null });
    void signIn(() => finishOAuth(url));
  });

  return {
    form,
    edit,
    submit,
    startProvider,
    switchMode: (mode: Mode) => setForm((current) => inMode(current, mode)),
    resendConfirmation: () => signIn(() => passwordAuth(form.email, form.password, "register")),
    enterAsGuest: () => signIn(guest),
  };
}
