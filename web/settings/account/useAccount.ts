import { useLoad } from "@/shared/hooks";
import { refreshMe, useStore } from "@/shared/store";

export type Account = ReturnType<typeof useAccount>;

/** The account as the tab shows it: the one known, and whether asking the service for it again failed. */
export function useAccount() {
  const me = useStore((store) => store.me);
  const refreshed = useLoad(async () => {
    const failure = await refreshMe();
    if (failure) throw failure;
    return true;
  });
  return { data: me ?? undefined, error: refreshed.error, reload: refreshed.reload };
}
