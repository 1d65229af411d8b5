import { chatsOf } from "../chat/index.ts";
import type { Service } from "../core/index.ts";
import { asBlocks, filesOf } from "../sites/files.ts";
import { PAGE, PYTHON } from "./samples.ts";

function comment(path: string, text: string): string {
  if (/\.(py|sh|ya?ml|toml)$/.test(path)) return `# ${text}`;
  return /\.(html?|md)$/.test(path) ? `<!-- ${text} -->` : `/* ${text} */`;
}

function answerTo(question: string, files: Map<string, string>): string {
  const paths = [...files.keys()];
  const path = paths.find((path) => question.includes(path)) ?? paths.find((path) => /\.(js|ts|py)$/.test(path));
  if (paths.length === 0) return `вот начало проекта.\n\n${asBlocks(/python/i.test(question) ? PYTHON : PAGE)}`;
  if (!path || /изучи|разбери/i.test(question)) {
    return `в проекте есть такие файлы.\n\n${paths.map((path) => `- \`${path}\``).join("\n")}`;
  }
  const marked = `${files.get(path)}\n${comment(path, "Проверено заготовленным ответом")}`;
  return `в конец файла добавлена пометка.\n\n${asBlocks(new Map([[path, marked]]))}`;
}

export function codeAnswers(service: Service): void {
  chatsOf(service).answerWith(({ code }) => {
    if (!code) return undefined;
    return (answer, { chat, question }) => {
      if (/сломайся/i.test(question.content)) return answer.fail("Модель не ответила");
      return answer.write(`Это заготовленный ответ: ${answerTo(question.content, filesOf(service, chat))}`);
    };
  });
}
