import { type Account, newId, refuse, type Service } from "../../core/index.ts";
import { clip, picture } from "../../samples/index.ts";
import { type Film, filmsOf } from "./film.ts";
import { LINE_CREDITS, sum, voicedScenes } from "./script.ts";

/** Indexes of the scenes to shoot and of the lines to speak. */
interface Order {
  scenes: number[];
  lines: number[];
  credits: number;
}

function footage({ files }: Service, { opts }: Film) {
  const isWide = opts.format === "16:9";
  const size = isWide ? { width: 320, height: 180 } : { width: 180, height: 320 };
  return {
    url: files.add("film.mp4", clip(isWide ? "wide" : "tall")).url,
    poster: files.add("poster.png", picture({ ...size, seed: newId() })).url,
  };
}

/**
 * Shoots a draft, or parts of a finished film again. In a first shoot "сломайся" fails the scene or silences the line
 * that has it, and "запасной" gives a line the backup voice; in the title it fails the whole film.
 */
export function shoot(service: Service, account: Account, film: Film, order: Order): void {
  const { rows, start } = filmsOf(service);
  const { script, result: before } = film;
  const breaks = (text = "") => !before && /сломайся/i.test(text);
  const counted = (stage: string, indexes: number[]) => indexes.map((_, at) => `${stage}:${at + 1}/${indexes.length}`);
  const shots = script.scenes.map((_, index) => film.scenes[index] ?? { st: "wait" as const });
  const settled = { redo: null, redoMode: null };

  /** Scene numbers with a flaw: those left from before, and the new ones. */
  const flawed = (earlier: number[] = [], isFlawed: (line: string) => boolean) => [
    ...earlier.filter((number) => !order.lines.includes(number - 1)),
    ...order.lines.filter((index) => isFlawed(script.scenes[index]?.voice ?? "")).map((index) => index + 1),
  ];

  start(account, film, {
    credits: order.credits,
    stages: [...counted("scenes", order.scenes), ...counted("voice", order.lines), "render"],
    afterStage(_, at) {
      const index = order.scenes[at];
      if (index === undefined) return;
      shots[index] = breaks(script.scenes[index]?.visual)
        ? { st: "error", error: "модель отклонила кадр" }
        : { st: "done", ...footage(service, film) };
      rows.update(film, { scenes: shots });
    },
    finish() {
      const failed = shots.flatMap(({ st }, index) => (st === "done" ? [] : index));
      if (breaks(script.title) || failed.length === shots.length) refuse(500, "Видеомодель не сняла ни одной сцены");
      const noVoice = flawed(before?.noVoice, breaks);
      const unpaid = sum(failed.map((index) => film.quote.scenes[index] ?? 0)) + noVoice.length * LINE_CREDITS;
      const credits = order.credits - (before ? 0 : unpaid);
      const { url, poster } = footage(service, film);
      const result = {
        video: url,
        poster,
        duration: sum(script.scenes.filter((_, index) => !failed.includes(index)).map(({ dur }) => dur)),
        credits: (before?.credits ?? 0) + credits,
        noVoice,
        backupVoice: flawed(before?.backupVoice, (line) => !before && /запасной/i.test(line)),
        partial: failed.length,
      };
      rows.update(film, { result, ...settled });
      return credits;
    },
    // A repair that is stopped leaves the film as it was, with a remark.
    onStopped: () => rows.update(film, { ...settled, status: before ? "done" : "error" }),
  });

  const isVoiceOnly = order.scenes.length === 0;
  const redone = {
    redo: isVoiceOnly ? order.lines : order.scenes,
    redoMode: isVoiceOnly ? "voice" : "scenes",
  } as const;
  rows.update(film, { scenes: shots, ...(before && redone) });
}

export const wholeFilm = ({ opts, script, quote }: Film): Order => ({
  scenes: [...script.scenes.keys()],
  lines: voicedScenes(opts, script),
  credits: quote.credits,
});
