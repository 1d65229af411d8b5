import { wav } from "../../standin/samples/index.ts";
import { until } from "../../tests/journeys/harness/until.ts";
import { inTurns, type Measure } from "../figure.ts";
import { settle } from "../usage.ts";

const HELD_SECONDS = 2;
/** Of 16-bit mono sound at 16 kHz. */
const BYTES_PER_MS = 32;

/** The microphone sounds all the while, so whatever of the held time is not in the recording was lost. */
export const measure: Measure = async ({ app, desktop, standin }) => {
  const { session } = desktop;
  await app.launch();
  await app.page("dictate");
  await desktop.neighbours.openTextField();
  await settle(app.process);
  session.start("paplay", ["--device=voice", desktop.writeFile("tune.wav", wav({ seconds: 300, fading: false }))]);

  const heardMs = () => standin.log.flatMap((line) => line.match(/^Heard for (\d+) ms/)?.[1] ?? []).map(Number);

  async function lostByDictationMs(): Promise<number> {
    const earlier = heardMs().length;
    const hold = `keydown --delay 0 alt+shift+d sleep ${HELD_SECONDS} keyup --delay 0 d+alt+shift`;
    await session.run("xdotool", ...hold.split(" "));
    const heard = await until("the recording", () => heardMs()[earlier]);
    await until("the pill to go", async () => !(await desktop.windowTitles()).includes("Тевло - диктовка"));
    await settle(app.process);
    return Math.max(0, HELD_SECONDS * 1000 - heard);
  }

  /** The floor is the sound system's own recorder, run for as long. */
  async function lostByRecorderMs(): Promise<number> {
    const record = `timeout ${HELD_SECONDS} parec --channels=1 --rate=16000 --format=s16le --latency-msec=40 | wc -c`;
    return Math.max(0, HELD_SECONDS * 1000 - Number(await session.run("sh", "-c", record)) / BYTES_PER_MS);
  }

  const sides = { value: lostByDictationMs, floor: lostByRecorderMs };
  // People begin to speak about 300 ms after they press the keys.
  const goal = { value: 300 };
  return [
    { name: "Speech lost by the first dictation", unit: "ms", ...(await inTurns(1, sides)), goal },
    { name: "Speech lost by a later dictation", unit: "ms", ...(await inTurns(5, sides)), goal },
  ];
};
