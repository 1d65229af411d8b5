import { Button, ErrorLine } from "@/shared/ui";
import { failureOf } from "./texts";
import type { DirectorJob } from "./types";
import type { Director } from "./useDirector";

export function FailureCard({ director: { jobs }, job }: { director: Director; job: DirectorJob }) {
  const { title, reason, isRefunded } = failureOf(job);
  return (
    <section className="card vt-card vt-fail">
      <b>{title}</b>
      {reason && <p className="selectable">{reason}</p>}
      {isRefunded && <p className="muted small">Кредиты вернулись на счёт.</p>}
      <Button variant="primary" disabled={jobs.busy !== null} onClick={jobs.reset}>
        Новая идея
      </Button>
      <ErrorLine e={jobs.err} />
    </section>
  );
}
