import { useState } from "react";
import { openExternal } from "@/shared/desktop";
import { toast } from "@/shared/events";
import { useAction } from "@/shared/hooks";
import { IconSearch } from "@/shared/icons";
import { formatCount } from "@/shared/text";
import { Button, cx, ErrorText, Input, isSubmitKey } from "@/shared/ui";
import { Note } from "../panel/parts";
import type { Site } from "../types";
import { type DomainOffer, orderDomain, searchDomains } from "./api";
import { RegistrantForm } from "./RegistrantForm";
import { useRegistrant } from "./useRegistrant";

const roubles = (amount: number) => `${formatCount(amount)} ₽`;

function OfferTerms({ offer: { buyable, price, renew, note } }: { offer: DomainOffer }) {
  if (!buyable || price === null) return <span>{note || "недоступен"}</span>;
  return (
    <span>
      {roubles(price)} за год<small>продление {roubles(renew)} в год</small>
    </span>
  );
}

export function DomainPurchase({ site }: { site: Site }) {
  const [query, setQuery] = useState("");
  const [offers, setOffers] = useState<DomainOffer[]>([]);
  const [chosen, setChosen] = useState<DomainOffer | null>(null);
  const [error, setError] = useState<unknown>(null);
  // Kept here, so that what was typed outlives another search.
  const registrant = useRegistrant();

  const [search, searching] = useAction(
    async () => {
      setError(null);
      setChosen(null);
      setOffers((await searchDomains(query)).offers);
    },
    (failure) => {
      setError(failure);
      setOffers([]);
    },
  );

  const [pay, paying] = useAction(async (domain: string) => {
    setError(null);
    const { url } = await orderDomain(site.id, domain, { kind: registrant.kind, ...registrant.values });
    if (!url) return;
    await openExternal(url);
    toast("Оплата открылась в браузере. После оплаты домен зарегистрируется сам");
  }, setError);

  const maySearch = query.trim() !== "" && !paying;

  return (
    <>
      <div className="sp-row">
        <Input
          aria-label="Поиск домена"
          placeholder="moy-salon или мой-салон.рф"
          spellCheck={false}
          value={query}
          onChange={setQuery}
          onKeyDown={(event) => isSubmitKey(event) && maySearch && search()}
        />
        <Button variant="ghost" icon={<IconSearch size={14} />} busy={searching} disabled={!maySearch} onClick={search}>
          Найти
        </Button>
      </div>
      {offers.map((offer) => (
        <button
          key={offer.domain}
          type="button"
          className={cx("sp-offer", offer === chosen && "on")}
          aria-pressed={offer === chosen}
          disabled={!offer.buyable}
          onClick={() => setChosen(offer)}
        >
          <b>{offer.domain}</b>
          <OfferTerms offer={offer} />
        </button>
      ))}
      {chosen && (
        <>
          <RegistrantForm domain={chosen.domain} registrant={registrant} />
          <Button
            variant="lime"
            size="wide"
            busy={paying}
            disabled={!registrant.consent || searching}
            onClick={() => pay(chosen.domain)}
          >
            Оплатить {chosen.price !== null && roubles(chosen.price)} и зарегистрировать
          </Button>
          <Note>
            После оплаты регистрация занимает несколько минут, затем DNS применяется до суток - сайт откроется на домене
            сам.
          </Note>
        </>
      )}
      <ErrorText error={error} />
    </>
  );
}
