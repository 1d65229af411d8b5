import { Markdown } from "@/shared/markdown";
import type { Message } from "@/shared/service";
import { BodyWithResults } from "../results";
import { useSession } from "../session/context";

/** The text of an answer; with `results`, cards stand for the finished products in it. */
export function AnswerBody({ message, results }: { message: Message; results: boolean }) {
  const { code } = useSession().setup;
  if (results && !code) return <BodyWithResults message={message} />;
  const { content, sources, status } = message;
  return <Markdown text={content} sources={sources} streaming={status === "streaming"} fileCards={code} />;
}
