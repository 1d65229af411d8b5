import { fireEvent, render, screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { beforeEach, expect, test, vi } from "vitest";
import { AudioPlayer, formatClock } from ".";
import { barsOfSamples, placeholderWaveform } from "./waveform";

const unreachable = () => Promise.reject(new Error("offline"));
const audio = () => document.querySelector("audio") as HTMLAudioElement;

beforeEach(() => {
  vi.spyOn(HTMLMediaElement.prototype, "play").mockImplementation(async function (this: HTMLMediaElement) {
    fireEvent.play(this);
  });
  vi.spyOn(HTMLMediaElement.prototype, "pause").mockImplementation(function (this: HTMLMediaElement) {
    fireEvent.pause(this);
  });
});

test("the clock counts whole seconds and never hours", () => {
  expect([5, 65.9, 750, 3600, -1, Number.NaN].map(formatClock)).toEqual([
    "0:05",
    "1:05",
    "12:30",
    "60:00",
    "0:00",
    "0:00",
  ]);
});

test("the estimated waveform depends on the address alone", () => {
  expect(placeholderWaveform("a.mp3").slice(0, 3)).toEqual(
    [0.3676, 0.32918, 0.67901].map((bar) => expect.closeTo(bar, 4)),
  );
  expect(placeholderWaveform("b.mp3")).not.toEqual(placeholderWaveform("a.mp3"));
});

test("decoded bars are relative to the loudest, with a floor", () => {
  const bars = barsOfSamples(new Float32Array(9000).fill(0.5, 0, 100).fill(-0.25, 100, 200));
  expect(bars.slice(0, 3)).toEqual([1, 0.5 ** 1.3, 0.08]);
  expect(barsOfSamples(new Float32Array(10))).toEqual(Array(90).fill(0.08));
});

test("a file is decoded once, and another file does not inherit its bars", async () => {
  vi.stubGlobal(
    "AudioContext",
    class {
      decodeAudioData = async () => ({ getChannelData: () => new Float32Array(900) });
      close = async () => {};
    },
  );
  const fetchBytes = vi.fn(async (url: string) => (url === "good.mp3" ? new Uint8Array(4) : unreachable()));
  const estimated = () => screen.getByRole("slider").classList.contains("estimated");
  const { rerender } = render(<AudioPlayer src="good.mp3" fetchBytes={fetchBytes} />);
  await waitFor(() => expect(estimated()).toBe(false));
  rerender(<AudioPlayer src="bad.mp3" fetchBytes={fetchBytes} />);
  expect(estimated()).toBe(true);
  rerender(<AudioPlayer src="good.mp3" fetchBytes={fetchBytes} />);
  expect(estimated()).toBe(false);
  expect(fetchBytes).toHaveBeenCalledTimes(2);
});

test("a file over 60 MiB is read but not decoded", async () => {
  const decodeAudioData = vi.fn(async () => ({ getChannelData: () => new Float32Array(900) }));
  vi.stubGlobal(
    "AudioContext",
    class {
      decodeAudioData = decodeAudioData;
      close = async () => {};
    },
  );
  const fetchBytes = vi.fn(async () => new Uint8Array(62_914_561));
  render(<AudioPlayer src="long.wav" fetchBytes={fetchBytes} />);
  await waitFor(() => expect(fetchBytes).toHaveBeenCalledWith("long.wav"));
  await new Promise((resolve) => setTimeout(resolve));
  expect(decodeAudioData).not.toHaveBeenCalled();
  expect(screen.getByRole("slider").classList.contains("estimated")).toBe(true);
});

test("starting one player pauses the other", async () => {
  render(["1.mp3", "2.mp3"].map((src) => <AudioPlayer key={src} src={src} fetchBytes={unreachable} />));
  const buttons = screen.getAllByLabelText("Слушать");
  for (const button of buttons) await userEvent.click(button);
  expect(buttons.map(({ title }) => title)).toEqual(["Слушать", "Пауза"]);
});

test("keys seek within the track, and its end rewinds it", async () => {
  render(<AudioPlayer src="1.mp3" fetchBytes={unreachable} />);
  const slider = screen.getByRole("slider", { name: "Перемотка" });
  slider.focus();
  await userEvent.keyboard("{ArrowRight}");
  expect(audio().currentTime).toBe(0);

  vi.spyOn(audio(), "duration", "get").mockReturnValue(8);
  fireEvent.loadedMetadata(audio());
  await userEvent.keyboard("{ArrowRight}{ArrowRight}{ArrowLeft} ");
  expect(slider.getAttribute("aria-valuetext")).toBe("0:03 из 0:08");
  screen.getByLabelText("Пауза");

  fireEvent.ended(audio());
  expect(audio().currentTime).toBe(0);
  screen.getByLabelText("Слушать");
});

test("the speed goes round its cycle", async () => {
  render(<AudioPlayer src="1.mp3" fetchBytes={unreachable} />);
  const button = screen.getByTitle("Скорость");
  for (const [label, rate] of [
    ["1,25×", 1.25],
    ["1,5×", 1.5],
    ["2×", 2],
    ["0,75×", 0.75],
    ["1×", 1],
  ]) {
    await userEvent.click(button);
    expect([button.textContent, audio().playbackRate]).toEqual([label, rate]);
  }
});

test("a refused start is reported until the sound plays; an interrupted one is not", async () => {
  render(<AudioPlayer src="1.mp3" fetchBytes={unreachable} />);
  for (const [error, reported] of [
    ["AbortError", false],
    ["NotSupportedError", true],
    [null, false],
  ] as const) {
    if (error) vi.mocked(audio().play).mockRejectedValueOnce(new DOMException("", error));
    await userEvent.click(screen.getByLabelText("Слушать"));
    expect(screen.queryByRole("alert") !== null).toBe(reported);
  }
});
