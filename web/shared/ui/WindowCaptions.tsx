import { useEffect, useState } from "react";
import { disposeLater, onMaximizedChange, windowControl } from "@/shared/desktop";
import { isApp, isWindows } from "@/shared/env";
import { IconClose, IconMaximize, IconMinimize, IconRestore } from "@/shared/icons";

function CaptionButtons() {
  const [maximized, setMaximized] = useState(false);
  useEffect(() => {
    document.documentElement.dataset.caps = "1";
    return disposeLater(onMaximizedChange(setMaximized));
  }, []);

  return (
    <div className="win-caps">
      <button type="button" title="Свернуть" onClick={() => windowControl("min")}>
        <IconMinimize />
      </button>
      <button type="button" title={maximized ? "Свернуть в окно" : "Развернуть"} onClick={() => windowControl("max")}>
        {maximized ? <IconRestore /> : <IconMaximize />}
      </button>
      <button type="button" className="close" title="Закрыть" onClick={() => windowControl("close")}>
        <IconClose />
      </button>
    </div>
  );
}

/** Only Windows has frameless windows without buttons of their own. */
export const WindowCaptions = () => (isApp && isWindows ? <CaptionButtons /> : null);
