/** A name that starts with a dot is a hidden file: what a title becomes starts with neither a dot nor a space. */
export const unhidden = (stem: string) => stem.replace(/^[\s.]+/u, "");
