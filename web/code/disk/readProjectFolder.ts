import { fs, path as nativePath } from "@/shared/native";
import type { Texts } from "../files/projectFiles";

const MAX_PROJECT_FILES = 300;
const MAX_PROJECT_FILE_BYTES = 200_000;

const SKIPPED_FOLDER_PATTERN =
  /^(node_modules|\.git|dist|build|out|\.next|\.nuxt|vendor|target|__pycache__|\.venv|venv|coverage|\.idea|\.vscode|Pods|DerivedData|\.gradle)$/;
const CODE_FILE_PATTERN =
  /\.(txt|md|mdx|json|jsonc|xml|html|htm|css|scss|sass|less|js|jsx|mjs|cjs|ts|tsx|vue|svelte|astro|py|go|rs|java|kt|kts|swift|c|h|cpp|hpp|cc|cs|php|rb|sql|graphql|gql|prisma|proto|yaml|yml|toml|ini|cfg|conf|sh|bash|zsh|ps1|bat|gradle|properties|dart|lua|r|scala|ex|exs|erl|hs|clj|tf|dockerfile|env\.example)$|^(Dockerfile|Makefile|Procfile|\.gitignore|\.editorconfig|README)$/i;
const LOCK_FILE_PATTERN = /(package-lock\.json|yarn\.lock|pnpm-lock\.yaml|\.min\.js|\.min\.css|\.map)$/i;

/** Null for a file that is too large or cannot be read. */
async function readSmallFile(file: string): Promise<string | null> {
  try {
    return (await fs.stat(file)).size > MAX_PROJECT_FILE_BYTES ? null : await fs.readTextFile(file);
  } catch {
    return null;
  }
}

/** The code in a folder, depth first. Links are not followed; a folder that cannot be listed fails the whole read. */
export async function readProjectFolder(root: string): Promise<Texts> {
  const texts = new Map<string, string>();

  async function visit(folder: string, prefix: string): Promise<void> {
    const entries = (await fs.readDir(folder)).sort((a, b) => a.name.localeCompare(b.name));
    for (const { name, isFile, isDirectory } of entries) {
      if (texts.size >= MAX_PROJECT_FILES) return;
      if (isDirectory && !SKIPPED_FOLDER_PATTERN.test(name)) {
        await visit(await nativePath.join(folder, name), `${prefix}${name}/`);
      } else if (isFile && CODE_FILE_PATTERN.test(name) && !LOCK_FILE_PATTERN.test(name)) {
        const text = await readSmallFile(await nativePath.join(folder, name));
        if (text !== null) texts.set(prefix + name, text);
      }
    }
  }

  await visit(root, "");
  return texts;
}
