import type { ComponentProps } from "react";
import { IconDownload } from "@/shared/icons";
import { Button } from "@/shared/ui";
import type { Saver } from "./useSaveWithProgress";

interface SaveButtonProps extends Pick<ComponentProps<typeof Button>, "variant" | "size"> {
  saver: Saver;
  /** Names this button among those that share the saver. */
  k: string;
  url: string;
  name: string;
  children: string;
}

export function SaveButton({ saver, k, url, name, children, ...look }: SaveButtonProps) {
  return (
    <Button {...look} icon={<IconDownload size={14} />} disabled={saver.busy} onClick={() => saver.save(k, url, name)}>
      {saver.label(k, children)}
    </Button>
  );
}
