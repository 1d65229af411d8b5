import { openExternal } from "@/shared/desktop";
import { SITE } from "@/shared/env";
import { toast } from "@/shared/events";

function LegalLink({ path, children }: { path: string; children: string }) {
  const url = SITE + path;
  return (
    <a
      className="login-link"
      href={url}
      onClick={(event) => {
        event.preventDefault();
        openExternal(url).catch(toast);
      }}
    >
      {children}
    </a>
  );
}

export function LegalLine() {
  return (
    <p className="login-legal">
      Продолжая, вы принимаете <LegalLink path="/legal/offer">оферту</LegalLink> и{" "}
      <LegalLink path="/legal/privacy">политику обработки данных</LegalLink>.
    </p>
  );
}
