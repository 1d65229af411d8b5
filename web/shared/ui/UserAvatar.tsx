import type { User } from "@/shared/service";
import { cx } from "./cx";

export function UserAvatar({ user, large }: { user: User | null | undefined; large?: boolean }) {
  const [initial = "?"] = user?.name || user?.email || "";
  return <span className={cx("acc-av", large && "lg")}>{initial.toUpperCase()}</span>;
}
