import { useState } from "react";
import { useAction } from "@/shared/hooks";
import { Button, Input, isSubmitKey } from "@/shared/ui";
import { Note } from "../panel/parts";
import { attachDomain } from "./api";
import type { SiteProps } from "./useSiteAction";

const MIN_DOMAIN = 4;

export function OwnDomainForm({ site, onSite }: SiteProps) {
  const [domain, setDomain] = useState("");
  const [attach, attaching] = useAction(async () => onSite((await attachDomain(site.id, domain)).site));
  const ready = domain.trim().length >= MIN_DOMAIN;

  return (
    <>
      <Note>
        Например, <b>moy-salon.ru</b> или <b>zapis.moy-salon.ru</b>. Покажем одну-две A-записи, которые нужно добавить у
        регистратора домена.
      </Note>
      <div className="sp-row">
        <Input
          aria-label="Свой домен"
          placeholder="moy-salon.ru"
          spellCheck={false}
          value={domain}
          onChange={setDomain}
          onKeyDown={(event) => isSubmitKey(event) && ready && attach()}
        />
        <Button variant="ghost" busy={attaching} disabled={!ready} onClick={attach}>
          Подключить
        </Button>
      </div>
    </>
  );
}
