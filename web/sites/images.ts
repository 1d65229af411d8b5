export const isImage = ({ type }: { type: string }) => type.startsWith("image/");
