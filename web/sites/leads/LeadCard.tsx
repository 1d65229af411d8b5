import { Fragment, type ReactNode } from "react";
import { openExternal } from "@/shared/desktop";
import { IconTrash } from "@/shared/icons";
import { formatWhen } from "@/shared/text";
import { cx, IconButton } from "@/shared/ui";
import { Note } from "../panel/parts";
import type { SiteLead } from "./api";
import { leadFields } from "./fields";

export function LeadCard({
  lead,
  onDelete,
  children,
}: {
  lead: SiteLead;
  onDelete?: () => void;
  children?: ReactNode;
}) {
  const { data, page, createdAt, read, spam, spamWhy } = lead;
  return (
    <article className={cx("sbp-leads", !read && !spam && "new")}>
      <div className="sbp-lead-h">
        <b className="ellipsis grow">{data.name || data.phone || "Заявка"}</b>
        <small>{formatWhen(createdAt)}</small>
        {onDelete && (
          <IconButton label="Удалить" className="danger" onClick={onDelete}>
            <IconTrash size={14} />
          </IconButton>
        )}
      </div>
      {spam && spamWhy?.length ? <Note>{spamWhy.join(", ")}</Note> : null}
      <dl>
        {leadFields(data).map(({ name, label, value, link }) => (
          <Fragment key={name}>
            <dt>{label}</dt>
            <dd className="selectable">
              {link ? (
                <button type="button" className="sp-link" onClick={() => openExternal(link)}>
                  {value}
                </button>
              ) : (
                value
              )}
            </dd>
          </Fragment>
        ))}
      </dl>
      {page && page !== "/" && <Note>Страница {page}</Note>}
      {children}
    </article>
  );
}
