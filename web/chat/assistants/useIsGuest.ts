import { useStore } from "@/shared/store";

export const useIsGuest = (): boolean => useStore(({ me }) => !me?.user || Boolean(me.user.guest));
