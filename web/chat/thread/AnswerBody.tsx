import { Markdown } from "@/shared/markdown";
import type { Message } from "@/shared/service";
import { useSession } from "../session/context";

/** The text of an answer. */
export function AnswerBody({ message: { content, sources, status } }: { message: Message }) {
  const { code } = useSession().setup;
  return <Markdown text={content} sources={sources} streaming={status === "streaming"} fileCards={code} />;
}
