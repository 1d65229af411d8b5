import { parseFences } from "./fences";
import { firstLine, HEADING, titleFrom } from "./text";

const MOST_CODE = 400;
const LEAST_LETTER = 700;
const LEAST_ARTICLE = 1200;
const LONGEST_PREFACE = 219;
const LONGEST_AFTERWORD = 320;

const SALUTATION = /^(?:Уважаем|Здравствуйте|Добрый день|Дорог|Dear |Hello |Hi )/m;
const SIGN_OFF = /С уважением|С наилучшими|Best regards|Sincerely|Kind regards/i;
const SUBJECT = /^(?:Тема|Subject) *: *(\S.*)/im;
const PARAGRAPH_BREAK = /\n\s*\n/;

/** A second heading, or the only one at the very top. */
function hasOutline(text: string): boolean {
  const first = HEADING.exec(text);
  return first !== null && (first.index === 0 || HEADING.test(text.slice(first.index + first[0].length)));
}

/** Drops the model's "Here is the text:". */
function withoutPreface(text: string): string {
  const [first = "", ...rest] = text.split(PARAGRAPH_BREAK, 3);
  const isPreface = rest.length > 1 && first.length <= LONGEST_PREFACE && /[:：]\s*$/.test(first) && first[0] !== "#";
  return isPreface ? text.slice(first.length).trimStart() : text;
}

/** Drops the model's "Shall I shorten it?" under a closing rule. */
function withoutAfterword(text: string): string {
  for (const rule of text.matchAll(/\n-{3,}[ \t]*(?=\n|$)/g)) {
    const afterword = text.slice(rule.index + rule[0].length + 1);
    if (afterword.length <= LONGEST_AFTERWORD && !/^#{1,6}\s/m.test(afterword))
      return text.slice(0, rule.index).trimEnd();
  }
  return text;
}

/** The article or letter that an answer is as a whole, if it is one. */
export function detectDocument(
  answer: string,
  fences = parseFences(answer),
): { title: string; content: string } | null {
  const code = fences.reduce((length, { content }) => length + content.length, 0);
  const prose = answer.length - code;
  if (prose < LEAST_LETTER || code > MOST_CODE) return null;

  const text = answer.trim();
  const isLetter = SALUTATION.test(text) && SIGN_OFF.test(text);
  if (!isLetter && (prose < LEAST_ARTICLE || !hasOutline(text))) return null;

  const content = withoutAfterword(withoutPreface(text));
  const name = HEADING.exec(text)?.[1] ?? SUBJECT.exec(text)?.[1] ?? (isLetter ? "Письмо" : firstLine(content));
  return { title: titleFrom(name) || "Документ", content };
}
