export const VIDEO_TABS = ["create", "my", "director", "series", "clips", "dub", "brand"] as const;

export type VideoTab = (typeof VIDEO_TABS)[number];
