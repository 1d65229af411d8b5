import { useRef, useState } from "react";
import type { PickedFile } from "@/shared/desktop";
import { errorInfo } from "@/shared/errors";
import { type Reply, uploadCancel, uploadStream } from "@/shared/service";

export interface Upload {
  name: string;
  sent: number;
  /** 0 while it is not known. */
  total: number;
}

const newUploadId = () => `up-${Date.now()}-${Math.random().toString(36).slice(2)}`;

/** One upload at a time, streamed from disk by the native side. */
export function useVideoUpload() {
  const [upload, setUpload] = useState<Upload | null>(null);
  const currentId = useRef<string>(null);

  function end() {
    currentId.current = null;
    setUpload(null);
  }

  /** Gives nothing when the upload was aborted. */
  async function send<Data>(path: string, file: PickedFile): Promise<Reply<Data> | undefined> {
    const id = newUploadId();
    const isCurrent = () => currentId.current === id;
    currentId.current = id;
    setUpload({ name: file.name, sent: 0, total: file.size });
    try {
      const reply = await uploadStream<Data>(path, { ...file, type: "application/octet-stream" }, id, (sent, total) => {
        if (isCurrent()) setUpload((shown) => shown && { ...shown, sent, total: total || shown.total });
      });
      return isCurrent() ? reply : undefined;
    } catch (error) {
      if (!isCurrent() || error === "cancelled") return undefined;
      const hasText = error instanceof Error ? error.message : typeof error === "string" && error;
      throw new Error(hasText ? errorInfo(error).text : "Нет связи с сервером - загрузка прервалась");
    } finally {
      if (isCurrent()) end();
    }
  }

  function abort() {
    // An upload that cannot be stopped runs to its end, and is ignored.
    if (currentId.current) uploadCancel(currentId.current).catch(() => {});
    end();
  }

  return { upload, isRunning: () => currentId.current !== null, send, abort };
}
