/** The text as it is matched against what someone typed: neither case nor the two spellings of «е» count. */
export const folded = (text: string) => text.toLowerCase().replaceAll("ё", "е");
