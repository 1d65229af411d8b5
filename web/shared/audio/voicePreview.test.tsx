import { fireEvent, render, screen, waitFor } from "@testing-library/react";
import { beforeEach, expect, test, vi } from "vitest";
import { setToken } from "@/shared/service";
import { collectEvents, fakeService, reply } from "@/shared/testing";
import { VoiceSampleButton } from "./VoiceSampleButton";

vi.mock("@/shared/env", async (original) => ({ ...(await original<object>()), API_BASE: "https://app.test" }));

const sounding = new Set<HTMLMediaElement>();

beforeEach(() => {
  sounding.clear();
  vi.spyOn(HTMLMediaElement.prototype, "play").mockImplementation(async function (this: HTMLMediaElement) {
    sounding.add(this);
  });
  vi.spyOn(HTMLMediaElement.prototype, "pause").mockImplementation(function (this: HTMLMediaElement) {
    sounding.delete(this);
  });
  vi.spyOn(URL, "createObjectURL").mockReturnValue("blob:sample");
});

const show = (...paths: string[]) =>
  render(paths.map((path) => <VoiceSampleButton key={path} k={path} path={path} name={path} />));
const listen = (path: string) => fireEvent.click(screen.getByLabelText(`Послушать образец: ${path}`));

test.each([
  ["/a", true],
  ["https://app.test/a", true],
  ["https://app.test.other.test/a", false],
  ["https://app.test@other.test/a", false],
  ["//other.test/a", false],
])("%s is asked for with the token: %s", async (address, hasToken) => {
  await setToken("secret");
  const service = fakeService({ "GET /a": {} });
  show(address);
  listen(address);
  await screen.findByText("Стоп");
  expect(service.sent("GET /a")[0]?.headers.has("authorization")).toBe(hasToken);
});

test.each([
  ["arrives", {}],
  ["fails", new Error("lost")],
])("a replaced sample that %s late is neither heard nor reported", async (_, outcome) => {
  let answerLate = (_outcome: object) => {};
  const late = new Promise((resolve) => {
    answerLate = resolve;
  });
  fakeService({ "GET /a": () => late, "GET /b": {} });
  const toasts = collectEvents("toast");
  const { unmount } = show("/a", "/b");
  listen("/a");
  listen("/b");
  await screen.findByText("Стоп");
  answerLate(outcome);

  fireEvent.click(screen.getByText("Стоп"));
  expect(sounding.size).toBe(0);
  listen("/b");
  await screen.findByText("Стоп");
  expect([sounding.size, toasts]).toEqual([1, []]);
  unmount();
  expect(sounding.size).toBe(0);
});

test("a refused sample says so in our own words", async () => {
  fakeService({ "GET /a": reply(500, { error: "upstream" }) });
  const toasts = collectEvents("toast");
  show("/a");
  listen("/a");
  await waitFor(() => expect(toasts).toEqual(["Образец голоса сейчас недоступен"]));
});
