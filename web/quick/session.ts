import { loadToken } from "@/shared/service";

export const SIGN_IN_HINT = "Сначала войдите в основном окне Тевло";

/** Asked before every use: these pages load before anyone signs in, and outlive every session. */
export const isSignedIn = async () => Boolean(await loadToken());
