import { lazy } from "react";

export { UpdateBanner } from "./update/UpdateBanner";

/** The banner is there from the start; the dialog loads when it is first opened. */
export const SettingsDialog = lazy(async () => ({ default: (await import("./SettingsDialog")).SettingsDialog }));
