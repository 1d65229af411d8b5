import { useEffect, useRef, useState } from "react";
import { useAction } from "@/shared/hooks";
import { apiErrorText } from "@/shared/service";
import { refreshMe } from "@/shared/store";
import { askArena, sendVote } from "./api";
import { type Contest, closed, drawModels, NO_CONTEST, type Vote, withEvent } from "./contest";

export function useContest() {
  const [contest, setContest] = useState(NO_CONTEST);
  const stream = useRef<AbortController>(null);
  useEffect(() => () => stream.current?.abort(), []);

  const [ask] = useAction(async (question: string) => {
    stream.current = new AbortController();
    const { signal } = stream.current;
    setContest({ running: true, answers: [] });
    try {
      await askArena(drawModels(), question, (event) => setContest((now) => withEvent(now, event)), signal);
    } catch (error) {
      if (!signal.aborted) setContest((now) => ({ ...now, error: apiErrorText(error) }));
    }
    setContest(closed);
    void refreshMe();
  });

  const [vote, voting] = useAction(async (winner: Vote) => {
    const { questionId } = contest;
    if (!questionId) return;
    const outcome: Partial<Contest> = await sendVote(questionId, winner).then(
      () => ({ vote: winner, error: undefined }),
      (error) => ({ error: apiErrorText(error) }),
    );
    // A late reply must not reveal the models of the next question.
    setContest((now) => (now.questionId === questionId ? { ...now, ...outcome } : now));
  });

  return { contest, ask, stop: () => stream.current?.abort(), vote, voting, clear: () => setContest(NO_CONTEST) };
}
