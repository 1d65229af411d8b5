import { useCallback, useContext, useMemo } from "react";
import { Markdown } from "@/shared/markdown";
import type { Message } from "@/shared/service";
import { PARTIAL_HEAD, resultCardHook } from "./cards";
import { resultsOfAnswer } from "./detect";
import { ResultCard } from "./ResultCard";
import { CardsContext } from "./useResults";

/** The text of an answer with cards in place of its long blocks, and under it those of its documents and tables. */
export function BodyWithResults({ message }: { message: Message }) {
  const host = useContext(CardsContext);
  const { id, content, sources } = message;
  const streaming = message.status === "streaming";
  const results = resultsOfAnswer(message);
  const blocks = results.filter(({ src }) => src === "block");
  const partial = blocks.find((result) => result.partial);
  const openIdx = host?.openIdxIn(id);
  const versionOf = (idx: number) => host?.versionOf(id, idx);
  const open = useCallback((idx: number) => host?.open(id, idx), [host, id]);

  // All that the cards depend on. A new hook draws every block again, which the mere growth of one must not cause.
  const cardsKey = JSON.stringify([
    blocks.map((block) => [block.idx, versionOf(block.idx), block.partial || block.content.length]),
    partial?.content.trimEnd().slice(0, PARTIAL_HEAD),
    openIdx,
  ]);
  const finishedText = streaming ? null : content;
  // biome-ignore lint/correctness/useExhaustiveDependencies: the key stands for the arguments
  const hook = useMemo(() => resultCardHook(blocks, partial, versionOf, openIdx), [cardsKey, finishedText]);

  const cardsBelow = streaming ? [] : results.filter(({ src }) => src === "answer");
  return (
    <>
      <Markdown text={content} sources={sources} streaming={streaming} codeBlockHook={hook} onOpenResult={open} />
      {cardsBelow.map((result) => (
        <ResultCard
          key={result.idx}
          result={result}
          version={versionOf(result.idx)}
          open={result.idx === openIdx}
          onOpen={() => open(result.idx)}
        />
      ))}
    </>
  );
}
