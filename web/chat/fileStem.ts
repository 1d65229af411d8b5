import { unhidden } from "@/shared/text";

/** A title from the service, without whatever would steer a path, hide the file or is forbidden in a file's name. */
export const fileStem = (title: string): string => unhidden(title.replace(/[\\/:*?"<>|\p{Cc}]/gu, ""));
