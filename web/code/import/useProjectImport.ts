import { useState } from "react";
import { isApp } from "@/shared/env";
import { errorText } from "@/shared/errors";
import { toast } from "@/shared/events";
import { invoke } from "@/shared/native";
import type { Attachment } from "@/shared/service";
import { readProjectFolder } from "../disk/readProjectFolder";
import { importedText } from "../files/counts";
import { folderName } from "../files/paths";
import { type CodeImportReply, importFiles, importRepository } from "./api";

export type ProjectImport = ReturnType<typeof useProjectImport>;

const repositoryLabel = (url: string) => url.replace(/^https?:\/\/(www\.)?github\.com\//, "").replace(/\/$/, "");

/** The token of a private repository lives only here, in memory. */
export function useProjectImport(onImported: (attachments: Attachment[], folder?: string) => void) {
  const [url, setUrl] = useState("");
  const [token, setToken] = useState<string | null>(null);
  const [busy, setBusy] = useState<"gh" | "dir" | null>(null);

  async function receive(request: Promise<CodeImportReply>, label: string, folder?: string) {
    try {
      const { attachments, skipped } = await request;
      toast(importedText(label, attachments.length, skipped));
      onImported(
        attachments.map((attachment) => ({ ...attachment, project: true })),
        folder,
      );
    } catch (error) {
      toast(error);
    }
  }

  async function github() {
    const address = url.trim();
    if (!address || busy) return;
    setBusy("gh");
    await receive(importRepository(address, token?.trim() || undefined), repositoryLabel(address));
    setBusy(null);
  }

  async function pickFolder() {
    if (!isApp) return toast("Открыть папку можно в приложении Тевло для компьютера");
    try {
      const folder = await invoke<string | null>("project_folder_pick");
      if (folder === null) return;
      setBusy("dir");
      const texts = await readProjectFolder(folder);
      if (texts.size === 0) toast("В папке не нашлось файлов с кодом");
      else await receive(importFiles(texts), folderName(folder) || "Папка", folder);
    } catch (error) {
      toast(`Не удалось прочитать папку: ${errorText(error)}`);
    } finally {
      setBusy(null);
    }
  }

  return { url, setUrl, token, setToken, busy, github, pickFolder };
}
