import { useLoad } from "@/shared/hooks";
import { cx, ProgressBar } from "@/shared/ui";
import { fetchStorage } from "./api";

const NAME = "Место для файлов";

export function SiteStorageMeter() {
  const { data, loading } = useLoad(fetchStorage);
  if (!data && !loading) return null;
  // It keeps its place unseen while it loads, or the list below would jump away from under the pointer.
  const { label, used, quota, level, warn } = data ?? { used: 0, quota: 0, level: "pending" };
  return (
    <div className={cx("sh-space", level)}>
      <div className="sh-space-l">
        <b>{NAME}</b>
        <span>{label}</span>
      </div>
      <ProgressBar className="sh-space-t" label={NAME} percent={quota > 0 ? (used / quota) * 100 : 100} />
      {warn && <p>{warn}</p>}
    </div>
  );
}
