import { useState } from "react";
import { formatClock } from "@/shared/audio";
import { usePolling } from "@/shared/hooks";
import { cx, Spinner } from "@/shared/ui";
import "./feed.css";

export function ElapsedTimer({ from, label, big }: { from: number; label: string; big?: boolean }) {
  const [now, setNow] = useState(Date.now);
  usePolling(() => setNow(Date.now()), 1000);
  return (
    <div className={cx("st-timer", big && "big")}>
      <Spinner size={big ? 22 : undefined} />
      <span>{label}</span>
      <small>{formatClock(Math.max(0, now - from) / 1000)}</small>
    </div>
  );
}
