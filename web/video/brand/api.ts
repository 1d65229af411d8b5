import { type PickedFile, readPickedBytes } from "@/shared/desktop";
import { api, apiRaw, ensureOk, readReply, replyError } from "@/shared/service";
import type { BrandFileKind, BrandStyle, PreviewFrame } from "./types";

const PATH = "/api/tools/brand";

interface BrandReply {
  brand?: BrandStyle;
}

function brandOf({ brand }: BrandReply, failure: string): BrandStyle {
  if (!brand) throw new Error(failure);
  return brand;
}

export const loadBrand = async (signal: AbortSignal) =>
  brandOf(await api(PATH, { signal }), "Не удалось загрузить фирменный стиль");

export const saveBrand = async (change: Partial<BrandStyle>) =>
  brandOf(await api(PATH, { body: change }), "Не удалось сохранить");

export async function uploadBrandFile(kind: BrandFileKind, file: PickedFile): Promise<BrandStyle> {
  const response = await apiRaw(`${PATH}?kind=${kind}&name=${encodeURIComponent(file.name)}`, {
    method: "PUT",
    body: await readPickedBytes(file),
    type: kind === "logo" ? "image/png" : "application/octet-stream",
  });
  const reply = await readReply<BrandReply>(response);
  if (!reply.ok || !reply.data.brand) throw replyError(reply, "Не удалось загрузить");
  return reply.data.brand;
}

export async function drawPreview(request: PreviewFrame & { brand: BrandStyle }, signal: AbortSignal): Promise<Blob> {
  const response = await ensureOk(await apiRaw(`${PATH}/preview`, { json: request, signal }));
  return new Blob([await response.arrayBuffer()], { type: response.headers.get("content-type") ?? "" });
}
