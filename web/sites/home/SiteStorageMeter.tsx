import { useLoad } from "@/shared/hooks";
import { cx, ProgressBar } from "@/shared/ui";
import { fetchStorage } from "./api";

const NAME = "Место для файлов";

export function SiteStorageMeter() {
  const { data } = useLoad(fetchStorage);
  if (!data) return null;
  const { label, used, quota, level, warn } = data;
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
