const SEARCH_PAGE = "https://duckduckgo.com/?q=";
const WITH_SCHEME = /^[a-z][a-z\d+.-]*:\/\//i;
const HOST_LIKE = /^\S+\.[a-zа-яё]{2,}(:\d+)?(\/\S*)?$/i;

export const hostOf = (url: string): string => (URL.canParse(url) ? new URL(url).host.replace(/^www\./, "") : "");

export const displayUrl = (url: string): string =>
  url === "about:blank" ? "" : url.replace(/^https?:\/\/(www\.)?/, "").replace(/\/$/, "");

/** What the user has typed is an address if it looks like one, and otherwise something to search for. */
export const addressFor = (text: string): string =>
  WITH_SCHEME.test(text) || HOST_LIKE.test(text) ? text : SEARCH_PAGE + encodeURIComponent(text);
