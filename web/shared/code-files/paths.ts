/** A name with an extension, a dot file, or one of the two build files that have no extension. */
const FILE_PATH_PATTERN = /^(?:[\w@./-]+\.\w+|(?:[\w@.-]+\/)*\.[\w.-]+|[\w@./-]*(?:Dockerfile|Makefile))$/;

const EXTENSION_LANGUAGES = new Map(
  Object.entries({
    ts: "typescript",
    tsx: "typescript",
    js: "javascript",
    jsx: "javascript",
    mjs: "javascript",
    py: "python",
    go: "go",
    rs: "rust",
    java: "java",
    kt: "kotlin",
    swift: "swift",
    c: "c",
    h: "c",
    cpp: "cpp",
    cs: "csharp",
    php: "php",
    rb: "ruby",
    sql: "sql",
    html: "html",
    htm: "html",
    css: "css",
    scss: "scss",
    json: "json",
    yaml: "yaml",
    yml: "yaml",
    toml: "ini",
    ini: "ini",
    md: "markdown",
    sh: "bash",
    dockerfile: "dockerfile",
    xml: "xml",
    vue: "xml",
    svelte: "xml",
  }),
);

export function isFilePath(path: string): boolean {
  return FILE_PATH_PATTERN.test(path);
}

export function cleanFilePath(path: string): string {
  return path
    .trim()
    .replace(/^["'`]|["'`]$/g, "")
    .replace(/^\.\//, "");
}

export function languageOfPath(path: string, fenceLanguage?: string): string {
  if (fenceLanguage && fenceLanguage !== "text") return fenceLanguage;
  const lowered = path.toLowerCase();
  const extension = lowered.slice(lowered.lastIndexOf(".") + 1);
  return EXTENSION_LANGUAGES.get(extension) ?? (lowered.endsWith("dockerfile") ? "dockerfile" : "plaintext");
}

export function isPagePath(path: string): boolean {
  return /\.html?$/i.test(path);
}
