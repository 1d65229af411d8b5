import { IconClose, IconVideo } from "@/shared/icons";
import { formatWhen } from "@/shared/text";
import { cx, IconButton, LoadView, Placeholder } from "@/shared/ui";
import { dotted } from "../kit";
import { isJobActive } from "./stages";
import type { Job } from "./types";

interface JobHistoryProps<Item extends Job> {
  title: string;
  /** The jobs, undefined until the service has listed them. */
  loaded: { data: Item[] | undefined; error: unknown; reload: () => unknown };
  current: string | undefined;
  /** Follows the date in the small line. */
  describe: (job: Item) => string;
  /** An action is under way, so no job can be opened or removed. */
  busy: boolean;
  onPick: (id: string) => void;
  onRemove: (id: string) => void;
}

export function JobHistory<Item extends Job>(props: JobHistoryProps<Item>) {
  const { title, loaded, current, describe, busy, onPick, onRemove } = props;
  // The service has listed none.
  if (loaded.data?.length === 0 && !loaded.error) return null;
  return (
    <section className="vt-hist vt-part-state">
      <h2 className="vt-h3">{title}</h2>
      <LoadView loaded={loaded} placeholder={<Placeholder count={3} />} icon={<IconVideo />}>
        {(items) => (
          <ul>
            {items.map((job) => (
              <li key={job.id} className={cx(job.id === current && "on")}>
                <button type="button" className="vt-hist-b" disabled={busy} onClick={() => onPick(job.id)}>
                  <b className="ellipsis">{job.name}</b>
                  <small className="ellipsis muted">{dotted(formatWhen(job.created_at), describe(job))}</small>
                </button>
                {!isJobActive(job) && (
                  <IconButton
                    className="vt-x"
                    label="Убрать из списка"
                    disabled={busy}
                    onClick={() => onRemove(job.id)}
                  >
                    <IconClose size={14} />
                  </IconButton>
                )}
              </li>
            ))}
          </ul>
        )}
      </LoadView>
    </section>
  );
}
