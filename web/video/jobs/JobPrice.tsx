import type { ReactNode } from "react";
import { creditsText } from "@/shared/text";
import { requestsText } from "../kit";
import type { QuoteLine } from "./types";

export function QuoteLines({ lines = [] }: { lines?: QuoteLine[] }) {
  return (
    <ul className="vt-price-lines">
      {lines.map(({ label, credits, requests }) => (
        <li key={label}>
          <span>{label}</span>
          <span>{typeof credits === "number" ? creditsText(credits) : requestsText(requests ?? 0)}</span>
        </li>
      ))}
    </ul>
  );
}

interface JobPriceProps {
  title: string;
  quote: { credits: number; lines?: QuoteLine[] } | null | undefined;
  /** Follows the sum in small type. */
  extra?: ReactNode;
  note: string;
  /** The buttons. */
  children: ReactNode;
}

export function JobPrice({ title, quote, extra, note, children }: JobPriceProps) {
  return (
    <div className="vt-price">
      {quote ? (
        <>
          <div className="vt-price-h">
            <span>{title}</span>
            <b>{creditsText(quote.credits)}</b>
            {extra && <small className="muted">{extra}</small>}
          </div>
          <QuoteLines lines={quote.lines} />
          <p className="muted small">{note}</p>
        </>
      ) : (
        <p className="muted">Считаю стоимость…</p>
      )}
      <div className="vt-actions">{children}</div>
    </div>
  );
}
