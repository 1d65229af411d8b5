import { useRef, useState } from "react";
import { pickOneFile } from "@/shared/desktop";
import { type ErrorInfo, errorInfo } from "@/shared/errors";
import { useAction, useLoad } from "@/shared/hooks";
import { loadBrand, saveBrand, uploadBrandFile } from "./api";
import type { BrandFileKind, BrandStyle } from "./types";

const MIB = 1024 * 1024;

const FILES = {
  logo: {
    title: "Логотип",
    filter: { name: "PNG", extensions: ["png"] },
    maxBytes: 2 * MIB,
    tooLarge: "Логотип больше 2 МБ",
  },
  font: {
    title: "Шрифт субтитров",
    filter: { name: "Шрифт TTF или OTF", extensions: ["ttf", "otf"] },
    maxBytes: 6 * MIB,
    tooLarge: "Шрифт больше 6 МБ",
  },
};

export type BrandState = ReturnType<typeof useBrand>;

export function useBrand() {
  const stored = useLoad(loadBrand);
  // What a slider or a colour chooser shows while it moves. It lies over the replies to earlier changes.
  const [unsent, setUnsent] = useState<Partial<BrandStyle> | null>(null);
  const [err, setErr] = useState<ErrorInfo | null>(null);
  const [uploading, setUploading] = useState<BrandFileKind | null>(null);
  const saves = useRef(0);

  async function save(change: Partial<BrandStyle>) {
    const number = ++saves.current;
    stored.update((brand) => ({ ...brand, ...change }));
    setErr(null);
    try {
      const saved = await saveBrand(change);
      if (number === saves.current) stored.update(() => saved);
    } catch (error) {
      setErr(errorInfo(error));
    }
  }

  const [upload, isUploadBusy] = useAction(
    async (kind: BrandFileKind) => {
      const { title, filter, maxBytes, tooLarge } = FILES[kind];
      const file = await pickOneFile(title, filter);
      if (!file) return;
      if (file.size > maxBytes) throw new Error(tooLarge);
      setErr(null);
      setUploading(kind);
      const saved = await uploadBrandFile(kind, file).finally(() => setUploading(null));
      stored.update(() => saved);
    },
    (error) => setErr(errorInfo(error)),
  );

  return {
    brand: stored.data && { ...stored.data, ...unsent },
    /** Why the style did not load; an action's failure is `err`. */
    loadError: stored.error,
    reload: stored.reload,
    err,
    save,
    /** Shows a change that `commit` will send. */
    adjust: (change: Partial<BrandStyle>) => setUnsent((earlier) => ({ ...earlier, ...change })),
    commit(last?: Partial<BrandStyle>) {
      if (unsent || last) void save({ ...unsent, ...last });
      setUnsent(null);
    },
    upload,
    uploading,
    isUploadBusy,
  };
}
