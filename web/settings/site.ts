import { SITE } from "@/shared/env";

/** The public site as texts name it. */
export const SITE_HOST = new URL(SITE).hostname;
