/** Joins class names, leaving out the false ones: `cx("tab", current && "on")`. */
export const cx = (...names: (string | false | null | undefined)[]): string => names.filter(Boolean).join(" ");
