import { useAction } from "@/shared/hooks";
import { IconDownload } from "@/shared/icons";
import { Button } from "@/shared/ui";
import type { DocFormat } from "../api";
import type { DocSummary } from "../rules/types";
import { saveDocFile } from "./files";

const LABELS = { docx: "Word", pdf: "PDF", xlsx: "Excel" };

export function SaveFileButton({ doc, format, primary }: { doc: DocSummary; format: DocFormat; primary?: boolean }) {
  const [save, saving] = useAction(() => saveDocFile(doc, format));
  return (
    <Button
      variant={primary ? "primary" : "ghost"}
      size="sm"
      icon={<IconDownload size={14} />}
      busy={saving}
      onClick={save}
    >
      {LABELS[format]}
    </Button>
  );
}
