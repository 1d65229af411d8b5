import { clip, mp3, picture, wav } from "../../standin/samples/index.ts";
import { expect, test } from "./harness/index.ts";

test("the service's pictures decode, and its sound and video seek", async ({ page, standin }) => {
  const { files, origin } = standin.service;
  const addressOf = (name: string, bytes: Buffer) => origin + files.add(name, bytes).url;

  const size = await page.evaluate(
    async (src) => {
      const image = Object.assign(new Image(), { src });
      await image.decode();
      return [image.naturalWidth, image.naturalHeight];
    },
    addressOf("hills.png", picture({ width: 300, height: 200 })),
  );
  expect(size).toEqual([300, 200]);

  for (const [name, bytes] of Object.entries({
    "tune.wav": wav(),
    "tune.mp3": mp3(),
    "clip.mp4": clip(),
  })) {
    const position = await page.evaluate(
      (src) =>
        new Promise<number>((resolve, reject) => {
          const player = Object.assign(document.createElement("video"), {
            src,
            preload: "auto",
          });
          player.onloadeddata = () => {
            player.currentTime = 2;
          };
          player.onseeked = () => resolve(player.currentTime);
          player.onerror = () => reject(new Error(`${src}: error ${player.error?.code}`));
        }),
      addressOf(name, bytes),
    );
    expect(position, name).toBeCloseTo(2, 0);
  }
});

test("the page hears the microphone", async ({ page, desktop }) => {
  await page.evaluate(async () => {
    const audio = new AudioContext();
    const analyser = audio.createAnalyser();
    audio.createMediaStreamSource(await navigator.mediaDevices.getUserMedia({ audio: true })).connect(analyser);
    await audio.resume();
    setInterval(() => {
      const samples = new Float32Array(analyser.fftSize);
      analyser.getFloatTimeDomainData(samples);
      if (Math.max(...samples) > 0.05) document.body.dataset.heard = "";
    }, 20);
  });
  const heard = page.bySelector("body[data-heard]");
  expect(await heard.count()).toBe(0);
  await desktop.speak(wav({ seconds: 2 }));
  await heard.waitFor();
});
