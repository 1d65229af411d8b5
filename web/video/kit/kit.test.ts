import { act, renderHook, waitFor } from "@testing-library/react";
import { expect, test } from "vitest";
import type { Me } from "@/shared/service";
import { setStore } from "@/shared/store";
import { fakeService } from "@/shared/testing";
import { jobStageText } from "../jobs/stages";
import { isVideoName, libraryFileName, stripExtension, videoFileName } from "./fileNames";
import { fromCreditsText, remainingText, requestsText, secondsText, upToRequestsText } from "./texts";
import { useVideoLimits } from "./useVideoLimits";

test.each([
  [videoFileName(' a/b:\n"c" '), "a b c"],
  [videoFileName("?*<>"), "Видео Тевло"],
  [videoFileName("../.a"), "a"],
  [libraryFileName(". ."), "Видео Тевло"],
  [videoFileName("я".repeat(100)).length, 80],
  [libraryFileName("я".repeat(100)).length, 60],
  [stripExtension("interview.final.mov"), "interview.final"],
  [stripExtension("draft."), "draft."],
  [isVideoName("Эфир.MKV"), true],
  [isVideoName("mp4.txt"), false],
  [secondsText(12.34), "12,3 с"],
  [[1, 3, 5].map(requestsText).join(", "), "1 запрос, 3 запроса, 5 запросов"],
  [[3, 21].map(upToRequestsText).join(", "), "до 3 запросов, до 21 запроса"],
  [[1, 40].map(fromCreditsText).join(", "), "от 1 кредита, от 40 кредитов"],
  [remainingText(0), "меньше минуты"],
  [remainingText(61), "ещё около 2 мин"],
  [remainingText(null), undefined],
  [jobStageText("clips", "render"), "Собираю клипы"],
  [jobStageText("director", "scenes:3/7"), "Снимаю сцену 3 из 7"],
  [jobStageText("director", "voice:2/9"), "Озвучиваю реплику 2 из 9"],
  [jobStageText("director", "scenes:soon"), "Снимаю сцены"],
  [jobStageText("dub", "constructor"), undefined],
])("names and texts: %s", (actual, expected) => {
  expect(actual).toBe(expected);
});

test("the limits are asked for once for each user", async () => {
  const service = fakeService({ "GET /api/video/options": { limits: { maxMb: 100, maxMin: 5 } } });
  const signIn = (id: string) => act(() => setStore({ me: { user: { id } } as Me }));
  signIn("anna");
  const { result } = renderHook(useVideoLimits);
  await waitFor(() => expect(result.current.maxMb).toBe(100));
  expect(renderHook(useVideoLimits).result.current.maxMb).toBe(100);
  expect(service.sent()).toHaveLength(1);

  signIn("boris");
  expect(result.current).toEqual({ maxMb: 2048, maxMin: 180 });
  await waitFor(() => expect(result.current.maxMb).toBe(100));
});
