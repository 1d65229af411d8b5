import { SettingsDialog, UpdateBanner } from "@/settings";
import type { Mount } from "./types";

export const mount: Mount = { slots: { Settings: SettingsDialog, UpdateBanner } };
