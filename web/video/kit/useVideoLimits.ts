import { createStore, useExternalStore, useLoad } from "@/shared/hooks";
import { api } from "@/shared/service";
import { useStore } from "@/shared/store";

interface VideoLimits {
  maxMb: number;
  maxMin: number;
}

const BUILT_IN: VideoLimits = { maxMb: 2048, maxMin: 180 };

const cache = createStore<{ userId: string; limits: VideoLimits } | null>(null);

/** The largest and the longest video that the service takes from this user. */
export function useVideoLimits(): VideoLimits {
  const userId = useStore((store) => store.me?.user?.id ?? "");
  const cached = useExternalStore(cache);
  const known = cached?.userId === userId ? cached.limits : undefined;

  useLoad(
    async (signal) => {
      const { limits } = await api<{ limits?: VideoLimits }>("/api/video/options", { signal });
      if (limits) cache.set({ userId, limits });
    },
    known ? null : userId,
  );

  return known ?? BUILT_IN;
}
