import type { Message } from "@/shared/service";
import { FollowUps } from "../results";
import { useChat, useDraft, useSession } from "../session/context";
import { sendQuestion } from "../session/send";
import { isBusy, isTextModel } from "../session/state";

/** What to ask next, under the only answer to the last question. */
export function NextSteps({ answer: { status, content, media, model_id } }: { answer: Message }) {
  const session = useSession();
  const isFree = useChat((state) => !isBusy(state) && !state.compare);
  const isUploading = useDraft(({ uploading }) => uploading > 0);
  const isFinishedText = status === "done" && media.length === 0 && isTextModel(model_id);
  if (!isFree || !isFinishedText || session.setup.code) return null;

  return <FollowUps text={content} disabled={isUploading} onAsk={(text) => sendQuestion(session, { text })} />;
}
