import { useEffect } from "react";
import { disposeLater, onEvent, takeAuthCallback } from "@/shared/desktop";
import { useLatest } from "@/shared/hooks";

/** Reports the links by which a provider's sign-in comes back, including one that came before this screen. */
export function useAuthCallback(onCallback: (url: string) => void): void {
  const latest = useLatest(onCallback);

  useEffect(() => {
    let heard: string | undefined;
    const listening = onEvent<string>("auth-callback", async (url) => {
      heard = url;
      // Left in the slot, the link would be tried again by the next sign-in screen.
      await takeAuthCallback();
      latest.current(url);
    });
    // Listening comes first, so that no link falls between the two; one may then arrive both ways.
    void listening.then(takeAuthCallback).then((url) => {
      if (url && url !== heard) latest.current(url);
    });
    return disposeLater(listening);
  }, [latest]);
}
