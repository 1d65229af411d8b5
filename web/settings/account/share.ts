import { telegram } from "#config/app.json";
import { openExternal } from "@/shared/desktop";
import { isAbortError } from "@/shared/errors";

const TEXT = "Тевло - все нейросети в одном месте. По моей ссылке сразу будут бесплатные кредиты на картинки и видео";

/** Through the system's share sheet where there is one that works, else through Telegram. */
export async function shareInvitation(url: string): Promise<void> {
  try {
    if (navigator.share) return await navigator.share({ title: "Тевло", text: TEXT, url });
  } catch (error) {
    if (isAbortError(error)) return;
  }
  await openExternal(`${telegram}/share/url?url=${encodeURIComponent(url)}&text=${encodeURIComponent(TEXT)}`);
}
