import { act, fireEvent, render, screen } from "@testing-library/react";
import { expect, test, vi } from "vitest";
import { fakeMicrophone, fakeService } from "@/shared/testing";
import { DictationButton } from "./DictationButton";

const wait = (ms: number) => act(() => vi.advanceTimersByTimeAsync(ms));
const press = () => fireEvent.click(screen.getByRole("button"));

test("a second press while the microphone opens does nothing, and leaving meanwhile releases it", async () => {
  vi.useFakeTimers();
  const microphone = fakeMicrophone();
  microphone.request.mockReturnValue(new Promise((allow) => setTimeout(allow, 500)));
  const view = render(<DictationButton onText={vi.fn()} />);
  press();
  press();
  view.unmount();
  await wait(500);
  expect(microphone.request).toHaveBeenCalledOnce();
  expect(microphone.isOpen()).toBe(false);
});

test("a recording ends by itself after three minutes", async () => {
  vi.useFakeTimers();
  fakeService({ "POST /api/transcribe": { text: "Привет" } });
  const microphone = fakeMicrophone();
  const onText = vi.fn();
  render(<DictationButton onText={onText} />);
  press();
  await wait(0);
  microphone.hear(1000);
  await wait(179_000);
  screen.getByText("2:59");
  await wait(1000);
  await vi.waitFor(() => expect(onText).toHaveBeenCalledWith("Привет"));
  expect(microphone.isOpen()).toBe(false);
});
