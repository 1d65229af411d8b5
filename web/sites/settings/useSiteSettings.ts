import { useLoad } from "@/shared/hooks";
import type { EditReply } from "../manualEdit";
import { fetchSiteSettings, postSiteSettings, type SettingsRequest } from "./api";

/** What the editor gives a panel whose settings are written into the site's files. */
export interface SettingsPanelProps {
  chatId: string;
  ver: number;
  busy: boolean;
  send: (request: string) => void;
  mayRewrite: () => boolean;
  onEdit: (reply: EditReply) => void;
}

export type StoredSettings = ReturnType<typeof useSiteSettings>;

/** A site's settings, loaded again whenever the edit counter `ver` changes. `post` keeps them in step with the service. */
export function useSiteSettings(chatId: string, ver: number) {
  const { data, error, reload, update } = useLoad((signal) => fetchSiteSettings(chatId, signal), `${chatId}:${ver}`, {
    keepPrevious: true,
  });

  async function post(request: SettingsRequest) {
    const reply = await postSiteSettings(chatId, request);
    const patch = "patch" in request ? request.patch : {};
    update(({ settings, slots }) => ({ settings: reply.settings ?? { ...settings, ...patch }, slots }));
    return reply;
  }

  return { settings: data?.settings, slots: data?.slots, post, loaded: { data, error, reload } };
}
