import { renderHook, waitFor } from "@testing-library/react";
import { expect, test } from "vitest";
import { fakeService, type SentRequest } from "@/shared/testing";
import { useAgentFiles } from "./useAgentFiles";

const summary = (chatId: string) => ({ count: 1, text: chatId, toggle: "", note: "" });

test("a chat's file summary is dropped when it comes after another chat's was asked for", async () => {
  let answerLate = (_: object) => {};
  const late = new Promise<object>((resolve) => {
    answerLate = resolve;
  });
  fakeService({
    "GET /api/agent": ({ url }: SentRequest) => {
      const chatId = url.searchParams.get("chatId") ?? "";
      return chatId === "a" ? late : { files: summary(chatId) };
    },
  });
  const { result, rerender } = renderHook(({ chatId }) => useAgentFiles(chatId, "1"), {
    initialProps: { chatId: "a" as string | null },
  });
  rerender({ chatId: "b" });
  await waitFor(() => expect(result.current?.text).toBe("b"));
  answerLate({ files: summary("a") });
  await new Promise((resolve) => setTimeout(resolve, 20));
  expect(result.current?.text).toBe("b");

  rerender({ chatId: null });
  await waitFor(() => expect(result.current).toBeNull());
});
