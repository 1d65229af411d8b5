import { useState } from "react";
import { openExternal } from "@/shared/desktop";
import { IconCheck, IconExternal, IconStop } from "@/shared/icons";
import { Button, Chip, ErrorText, isSubmitKey, TextArea, ViewBody, ViewHeader } from "@/shared/ui";
import { AnswerColumn } from "./AnswerColumn";
import { RATING_URL } from "./api";
import { ARENA_SAMPLES, awaitsVote } from "./contest";
import { useContest } from "./useContest";
import "./arena.css";

const SIDES = ["a", "b"] as const;
const VOTES = [
  ["a", "A лучше"],
  ["tie", "Одинаково"],
  ["b", "B лучше"],
  ["bad", "Оба плохие"],
] as const;
const PLACEHOLDER = "Задайте любой вопрос - ответят две случайные модели";

export function ArenaView() {
  const { contest, ask, stop, vote, voting, clear } = useContest();
  const [question, setQuestion] = useState("");
  const { running, answers } = contest;
  const isIdle = !running && answers.length === 0;
  const trimmed = question.trim();

  function startOver() {
    clear();
    setQuestion("");
  }

  return (
    <section className="view">
      <ViewHeader title="Арена" sub="Вопрос двум случайным моделям - имена скрыты, пока не выберете лучший ответ">
        <Button variant="ghost" size="sm" icon={<IconExternal size={14} />} onClick={() => openExternal(RATING_URL)}>
          Рейтинг
        </Button>
      </ViewHeader>
      <ViewBody>
        <div className="arena-ask">
          <TextArea
            rows={2}
            autoFocus
            placeholder={PLACEHOLDER}
            aria-label={PLACEHOLDER}
            value={question}
            onChange={setQuestion}
            onKeyDown={(event) => {
              if (!isSubmitKey(event)) return;
              event.preventDefault();
              if (trimmed) void ask(trimmed);
            }}
          />
          {running ? (
            <Button icon={<IconStop size={14} />} onClick={stop}>
              Стоп
            </Button>
          ) : (
            <Button variant="primary" disabled={!trimmed} onClick={() => ask(trimmed)}>
              Сравнить
            </Button>
          )}
        </div>
        {isIdle && (
          <div className="hstack wrap">
            {ARENA_SAMPLES.map((sample) => (
              <Chip key={sample} onClick={() => setQuestion(sample)}>
                {sample}
              </Chip>
            ))}
          </div>
        )}
        <ErrorText error={contest.error} />
        {!isIdle && (
          <div className="arena-answers">
            {SIDES.map(
              (side, place) =>
                (running || answers[place]) && (
                  <AnswerColumn key={side} side={side} answer={answers[place]} vote={contest.vote} />
                ),
            )}
          </div>
        )}
        {awaitsVote(contest) && (
          <div className="arena-vote hstack wrap">
            <b>Какой ответ лучше?</b>
            {VOTES.map(([winner, label]) => (
              <Button key={winner} disabled={voting} onClick={() => vote(winner)}>
                {label}
              </Button>
            ))}
          </div>
        )}
        {contest.vote && (
          <div className="arena-vote hstack wrap">
            <IconCheck />
            <b role="status">Спасибо! Голос учтён в рейтинге.</b>
            <Button onClick={startOver}>Ещё вопрос</Button>
          </div>
        )}
      </ViewBody>
    </section>
  );
}
