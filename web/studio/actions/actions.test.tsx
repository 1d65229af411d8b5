import { act, fireEvent, render, renderHook, screen, waitFor } from "@testing-library/react";
import { useState } from "react";
import { expect, test } from "vitest";
import { type MediaKind, modelsOfKind } from "@/shared/catalog";
import type { MediaItem, MediaRef } from "@/shared/service";
import { aMessage, collectEvents, fakeService, streamOf } from "@/shared/testing";
import type { Generation } from "../session/types";
import { useStudio } from "../session/useStudio";
import { ActionButtons } from "./ActionButtons";
import { ActionSheet } from "./ActionSheet";
import { actionCaption } from "./actionCaption";
import { useResultActions } from "./useResultActions";

const upscaling = modelsOfKind("video").find(({ media }) => media?.actions?.some(({ id }) => id === "upscale"));

function Tool({ kind, g, item }: { kind: MediaKind; g: Generation; item: MediaItem }) {
  const st = useStudio(kind, { seed: {} });
  const [style, setStyle] = useState("");
  const a = useResultActions(st, { get: () => style, tune: () => ({ style: style || undefined }) });
  return (
    <>
      <ActionButtons a={a} g={g} index={1} item={item} busy={st.busy} />
      {a.sheet && <ActionSheet a={a} sh={a.sheet} kind={kind} style={style} setStyle={setStyle} busy={st.busy} />}
      <output>{st.gens.map(actionCaption)}</output>
    </>
  );
}

function showResult(kind: MediaKind, modelId: string | undefined, ref: MediaRef) {
  const item = { type: "video", url: "/clip", ref } as const;
  const g = { q: aMessage({ role: "user" }), a: aMessage({ id: "source", model_id: modelId }) };
  const service = fakeService({
    "POST /api/chat": streamOf({ e: "chat", chatId: "c", questionId: "q" }, { e: "start", id: "a", model: modelId }),
  });

  render(<Tool kind={kind} g={g} item={item} />);
  return () => service.sent("POST /api/chat").map(({ body }) => body);
}

const press = (name: string | RegExp) => fireEvent.click(screen.getByRole("button", { name }));
const captioned = (text: string) => waitFor(() => expect(screen.getByRole("status").textContent).toBe(text));

test("a sheet offers what the result allows, prices the choice and runs it on the result's model", async () => {
  const sent = showResult("video", upscaling?.id, { task: "t", res: "720p" });
  press(/^Улучшить качество \d/);
  expect(screen.getByRole("radio", { checked: true }).textContent).toBe("1080p");
  expect(screen.getByRole("radio", { name: "720p" })).toHaveProperty("disabled", true);
  press(/^Улучшить качество \d/);
  expect(screen.queryByRole("dialog")).toBeNull();

  press(/^Продлить \d/);
  fireEvent.click(screen.getByRole("radio", { name: "+10 с" }));
  expect(screen.getByRole("dialog").textContent).toContain("Спишет 90 кр.");
  press("Продлить");
  await captioned("Продлить · +10 с");
  const action = { type: "extend", msg: "source", idx: 1, len: 10 };
  expect(sent()).toMatchObject([{ models: [upscaling?.id], media: { action } }]);
  expect(screen.queryByRole("dialog")).toBeNull();
});

test("an action without options runs at once", async () => {
  showResult("music", "suno", { task: "t", audio: "a" });
  press(/^WAV/);
  await captioned("WAV");
});

test("a cover waits for its style", async () => {
  const toasts = collectEvents("toast");
  const sent = showResult("music", "suno", { task: "t", audio: "a" });
  press(/^Кавер \d/);
  press("Кавер");
  expect(toasts).toEqual(["Напишите новый стиль - в нём модель перепоёт трек"]);
  fireEvent.change(screen.getByLabelText("Новый стиль"), { target: { value: "джаз" } });
  press("Кавер");
  await captioned("Кавер");
  expect(sent()).toMatchObject([{ media: { style: "джаз", action: { type: "cover" } } }]);
});

test("an action that has no price for the result is refused with a word, not sent", async () => {
  const toasts = collectEvents("toast");
  const service = fakeService({});
  const { result } = renderHook(() => useResultActions(useStudio("music", { seed: {} })));
  const unpriced = { id: "4k", label: "В 4K", hint: "", out: "video", prompt: "none", prices: {} } as const;
  const g = { q: aMessage({ role: "user" }), a: aMessage({ id: "source", model_id: "suno" }) };
  act(() => result.current.open(g, 0, { type: "audio", url: "/song" }, unpriced));
  expect(toasts).toEqual(["Для этого результата действие недоступно"]);
  expect([service.sent("POST /api/chat"), result.current.sheet]).toEqual([[], null]);
});
