type Language = readonly [ext: string, name: string, ...tags: string[]];

const LANGUAGES: readonly Language[] = [
  ["py", "Python", "python", "py"],
  ["js", "JavaScript", "javascript", "js"],
  ["mjs", "JavaScript", "mjs"],
  ["ts", "TypeScript", "typescript", "ts"],
  ["tsx", "TSX", "tsx"],
  ["jsx", "JSX", "jsx"],
  ["java", "Java", "java"],
  ["kt", "Kotlin", "kotlin", "kt"],
  ["swift", "Swift", "swift"],
  ["go", "Go", "go", "golang"],
  ["rs", "Rust", "rust", "rs"],
  ["c", "C", "c"],
  ["h", "C", "h"],
  ["cpp", "C++", "cpp", "c++"],
  ["cs", "C#", "csharp", "cs", "c#"],
  ["php", "PHP", "php"],
  ["rb", "Ruby", "ruby", "rb"],
  ["sql", "SQL", "sql"],
  ["sh", "Bash", "bash"],
  ["sh", "Shell", "sh", "shell", "zsh"],
  ["ps1", "PowerShell", "powershell", "ps1"],
  ["css", "CSS", "css"],
  ["scss", "SCSS", "scss"],
  ["less", "Less", "less"],
  ["json", "JSON", "json"],
  ["yml", "YAML", "yaml", "yml"],
  ["toml", "TOML", "toml"],
  ["xml", "XML", "xml"],
  ["html", "HTML", "html", "htm"],
  ["svg", "SVG", "svg"],
  ["md", "Markdown", "markdown", "md"],
  ["dart", "Dart", "dart"],
  ["lua", "Lua", "lua"],
  ["r", "R", "r"],
  ["vue", "Vue", "vue"],
  ["svelte", "Svelte", "svelte"],
  ["scala", "Scala", "scala"],
  ["pl", "Perl", "perl"],
  ["hs", "Haskell", "haskell"],
  ["ex", "Elixir", "elixir"],
  ["dockerfile", "Dockerfile", "dockerfile"],
  ["mk", "Makefile", "makefile"],
  ["graphql", "GraphQL", "graphql"],
  ["sol", "Solidity", "solidity"],
  ["vb", "VB", "vb"],
  ["m", "MATLAB", "matlab"],
  ["csv", "CSV", "csv"],
  ["ini", "INI", "ini"],
  ["conf", "nginx", "nginx"],
];

const LANGUAGE_NAMES = new Map(LANGUAGES.flatMap(([ext, name, ...tags]) => tags.map((tag) => [tag, { ext, name }])));

/** Tags of a block that holds text rather than code. */
export const PLAIN_TAGS = new Set(["", "text", "txt", "plaintext", "plain", "output", "console", "log"]);

/** The file extension and the display name for a block's language tag. */
export function languageOfTag(tag: string): { ext: string; name: string } {
  const lower = tag.toLowerCase();
  const ext = lower.replace(/[^\p{L}\p{Nd}]/gu, "").slice(0, 8);
  return LANGUAGE_NAMES.get(lower) ?? { ext: ext || "txt", name: tag || "текст" };
}
