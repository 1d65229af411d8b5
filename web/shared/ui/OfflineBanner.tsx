import { useRef, useState } from "react";
import { API_BASE } from "@/shared/env";
import { useAction, useDomEvent, useNativeEvent, usePolling, useWindowEvent } from "@/shared/hooks";
import { IconRefresh } from "@/shared/icons";
import { discard, isOnline, netFetch, REACHED_AGAIN_EVENT, setOnline } from "@/shared/service";
import { refreshChats, refreshMe } from "@/shared/store";
import { Spinner } from "./progress";

const PROBE_INTERVAL_MS = 8000;

export function OfflineBanner() {
  const [offline, setOffline] = useState(() => !isOnline());
  const shown = useRef(offline);
  const show = () => {
    shown.current = true;
    setOffline(true);
  };
  // Whichever request reaches the service first, the account and the chat list missed while away are asked for once.
  const cameBack = () => {
    if (!shown.current) return;
    shown.current = false;
    setOffline(false);
    void refreshMe();
    void refreshChats();
  };
  useWindowEvent("net-state", (online) => (online ? cameBack() : show()));
  useDomEvent("offline", () => setOnline(false));
  // Another window's request reached the service: this one reaches it too.
  useNativeEvent(REACHED_AGAIN_EVENT, () => setOnline(true));

  async function probe() {
    const response = await netFetch(`${API_BASE}/api/health`).catch(() => null);
    if (!response) return;
    discard(response);
    if (response.status < 500) cameBack();
  }

  usePolling(probe, offline ? PROBE_INTERVAL_MS : null);
  useDomEvent("online", probe, { enabled: offline });
  const [retry, probing] = useAction(probe);

  if (!offline) return null;
  return (
    <div className="notice-row">
      <div className="net-banner" role="status">
        <i />
        Нет связи
        <button type="button" disabled={probing} onClick={retry}>
          {probing ? <Spinner size={12} /> : <IconRefresh size={12} />}
          {probing ? "Проверяем" : "Повторить"}
        </button>
      </div>
    </div>
  );
}
