import { pythonPath, service } from "#config/app.json";
import csp from "#config/csp.json";

const system = navigator.platform || navigator.userAgent;

/** False when the pages run in an ordinary browser, served by the service itself. */
export const isApp = window.__qorn !== undefined;
export const isMac = system.includes("Mac");
export const isWindows = system.includes("Win");

/** What stands before a key in a hint: "⌘K" or "Ctrl+K". */
export const COMMAND_KEY = isMac ? "⌘" : "Ctrl+";

/** The prefix of every API path. */
export const API_BASE = window.__qorn?.service.appOrigin ?? "";
/** The prefix of relative media paths. */
export const mediaBase = API_BASE;
/** The origin of the service's web application. */
export const WEB = API_BASE || `https://${service.appHost}`;
/** The origin of the service's public pages. */
export const SITE = window.__qorn?.service.siteOrigin ?? `https://${service.domain}`;
/** The first origin that scripts may come from, a CDN of script packages, also serves the Python runtime. */
const PACKAGE_CDN = csp["script-src"].split(" ").find((source) => source.startsWith("https://")) ?? "";
/** The folder of the Python runtime, on the script CDN unless the application names another origin for it. */
export const PYODIDE_BASE_URL = (window.__qorn?.service.pythonOrigin ?? PACKAGE_CDN) + pythonPath;
