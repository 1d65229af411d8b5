import { useState } from "react";
import { toast } from "@/shared/events";
import { useAction } from "@/shared/hooks";
import { Chip } from "@/shared/ui";
import { postVote } from "../api";
import { approvalText } from "../describe";
import type { Assistant, Vote, Votes } from "../types";
import { useIsGuest } from "../useIsGuest";

const GUEST_TEXT = "Оценивать могут вошедшие по почте";

const votesOf = ({ up, down, mine, stats }: Assistant): Votes => ({
  up: up ?? stats?.up ?? 0,
  down: down ?? stats?.down ?? 0,
  mine: mine ?? 0,
});

export function Rating({ assistant }: { assistant: Assistant }) {
  const [votes, setVotes] = useState(votesOf(assistant));
  const isGuest = useIsGuest();
  const [vote] = useAction(async (value: Vote) => {
    if (isGuest) toast(GUEST_TEXT);
    else setVotes(await postVote(assistant.id, value === votes.mine ? 0 : value));
  });

  return (
    <>
      <h2 className="as-h">
        Оценка <small>{approvalText(votes)}</small>
      </h2>
      {assistant.own ? (
        <p className="muted">
          Свой ассистент оценить нельзя. Нравится · {votes.up} · Не нравится · {votes.down}
        </p>
      ) : (
        <div className="as-chips">
          <Chip on={votes.mine === 1} onClick={() => vote(1)}>
            Нравится · {votes.up}
          </Chip>
          <Chip on={votes.mine === -1} onClick={() => vote(-1)}>
            Не нравится · {votes.down}
          </Chip>
        </div>
      )}
      {isGuest && !assistant.own && <small className="muted">{GUEST_TEXT}</small>}
    </>
  );
}
