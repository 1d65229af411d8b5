import { awaitsCode, type Form } from "./form";

/** What the last request came to. An error hides the good news. */
export function Feedback({ form }: { form: Form }) {
  if (form.error)
    return (
      <p className="login-error err" role="alert">
        {form.error}
      </p>
    );
  const news = form.info || (awaitsCode(form) && `Отправили 6 цифр на ${form.email}`);
  return (
    news && (
      <p className="login-note" role="status">
        {news}
      </p>
    )
  );
}
