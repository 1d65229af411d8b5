import { panelOpen } from "@/agent";
import { useExternalStore } from "@/shared/hooks";
import { IconGlobe } from "@/shared/icons";
import { BarButton } from "./BarButton";

export function BrowserButton() {
  const open = useExternalStore(panelOpen);
  return (
    <BarButton
      icon={IconGlobe}
      label="Браузер"
      title="Браузер справа: открывайте сайты сами или поручите задачу агенту - он работает с открытой вкладкой"
      on={open}
      aria-pressed={open}
      onClick={() => panelOpen.set(!open)}
    />
  );
}
