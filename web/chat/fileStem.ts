/** A title from the service, without whatever would steer a path or is forbidden in a file's name. */
export const fileStem = (title: string): string => title.replace(/[\\/:*?"<>|\p{Cc}]/gu, "");
