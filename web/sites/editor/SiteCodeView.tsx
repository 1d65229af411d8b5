import { useState } from "react";
import type { FileVersion } from "@/shared/code-files";
import { saveBytesAs } from "@/shared/desktop";
import { toast } from "@/shared/events";
import { useAction } from "@/shared/hooks";
import { IconCode, IconDownload } from "@/shared/icons";
import { Button, CopyButton, cx, EmptyState } from "@/shared/ui";
import { makeZip } from "@/shared/zip";
import "./code.css";

export function SiteCodeView({ files }: { files: ReadonlyMap<string, FileVersion> }) {
  const [chosen, setChosen] = useState("");
  const sorted = [...files.values()].sort((a, b) => a.path.localeCompare(b.path));
  const shown = files.get(chosen) ?? sorted[0];

  const [download] = useAction(async () => {
    if (await saveBytesAs(await makeZip(sorted).arrayBuffer(), "site.zip")) toast("Архив сохранён");
  });

  if (!shown) return <EmptyState icon={<IconCode />} title="Файлов пока нет" />;
  return (
    <div className="sb-code">
      <div className="sb-code-tabs">
        {sorted.map(({ path, version }) => (
          <button
            key={path}
            type="button"
            className={cx(path === shown.path && "on")}
            aria-pressed={path === shown.path}
            onClick={() => setChosen(path)}
          >
            {path}
            {version > 1 && <small>v{version}</small>}
          </button>
        ))}
        <div className="sb-bar-end">
          <CopyButton text={shown.content} />
          <Button variant="ghost" size="sm" icon={<IconDownload size={14} />} onClick={download}>
            Скачать .zip
          </Button>
        </div>
      </div>
      <pre key={shown.path} className="sb-code-pre selectable">
        {shown.content}
      </pre>
    </div>
  );
}
