/** What a video can be dubbed into. */
export const LANGUAGES: readonly (readonly [code: string, name: string])[] = [
  ["ru", "Русский"],
  ["en", "Английский"],
  ["es", "Испанский"],
  ["de", "Немецкий"],
  ["fr", "Французский"],
  ["it", "Итальянский"],
  ["pt", "Португальский"],
  ["tr", "Турецкий"],
  ["uk", "Украинский"],
  ["kk", "Казахский"],
  ["zh", "Китайский"],
  ["ja", "Японский"],
  ["ko", "Корейский"],
  ["ar", "Арабский"],
  ["hi", "Хинди"],
];

export const LANGUAGE_NAMES: ReadonlyMap<string, string> = new Map(LANGUAGES);
