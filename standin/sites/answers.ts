import { type Answer, type Chat, chatsOf, type Message } from "../chat/index.ts";
import type { Service } from "../core/index.ts";
import { asBlocks, filesOf } from "./files.ts";
import { firstSite, sectionFor, UNDRAWN } from "./pages.ts";
import { drawPicture } from "./pictures.ts";

const UNDRAWN_PICTURE = /src="data:[^"]*" data-gen="([^"]*)" data-ratio="([^"]*)"/g;

const isContinuation = ({ content }: Message) => content.startsWith("Продолжи ровно с того места");

/** Draws what the answer's markup asks for, and then replaces its text with one that names the pictures. */
async function drawPictures(service: Service, answer: Answer, question: Message): Promise<void> {
  let { content } = answer.message;
  const wanted = [...content.matchAll(UNDRAWN_PICTURE)];
  const attachments = [...question.attachments];
  answer.emit({ e: "siteimg", phase: "start", n: wanted.length });

  for (const [index, [, prompt = "", ratio = ""]] of wanted.entries()) {
    const drawn = { ...(await drawPicture(service, prompt, ratio)), gen: true };
    attachments.push(drawn);
    content = content.replace(`src="${UNDRAWN}" data-gen=`, `src="${drawn.name}" data-gen-done=`);
    answer.emit({ e: "siteimg", phase: "progress", done: index + 1, n: wanted.length });
  }

  chatsOf(service).messages.update(question, { attachments });
  answer.emit({ e: "siteatts", questionId: question.id, attachments });
  answer.emit({ e: "files", content }, { content });
}

async function addSection(service: Service, answer: Answer, chat: Chat, question: Message, home: string) {
  const questions = chatsOf(service).messages.where({ chatId: chat.id, role: "user" });
  const { content, attachments } = questions.findLast((one) => !isContinuation(one)) ?? question;
  const section = sectionFor(
    content,
    attachments.map(({ name }) => name),
  );
  const changed = home.replace(/<\/main>|<\/body>|$/, (end) => section + end);
  const text = `Это заготовленный ответ: добавил раздел на главную.\n\n${asBlocks(new Map([["index.html", changed]]))}`;

  if (!/галере/i.test(question.content)) return answer.write(text);
  await answer.write(text.slice(0, text.length / 2));
  answer.emit({ e: "truncated" });
}

/** The first answer makes a site and each later one adds a section. One that is asked for a gallery is cut short. */
export function siteAnswers(service: Service): void {
  chatsOf(service).answerWith(({ site }) => {
    if (!site) return undefined;
    return async (answer, { chat, question }) => {
      if (/сломайся/i.test(question.content)) return answer.fail("Модель не ответила");
      const home = filesOf(service, chat).get("index.html");
      if (home) return addSection(service, answer, chat, question, home);
      await answer.write(`Это заготовленный ответ: вот сайт кофейни из двух страниц.\n\n${asBlocks(firstSite())}`);
      await drawPictures(service, answer, question);
    };
  });
}
