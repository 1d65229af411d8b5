import { checked, is, newId, type Service } from "../core/index.ts";
import { clip, picture } from "../samples/index.ts";
import { allJobs } from "./jobs.ts";
import { between, isSubtitlePosition, isSubtitleStyle } from "./options.ts";
import type { Tool } from "./tool.ts";

const CREDITS_PER_CLIP = 6;

const OPTIONS = {
  count: between(1, 10),
  fit: is.oneOf("crop", "blur"),
  subs: is.oneOf("word", "phrase", "none"),
  style: isSubtitleStyle,
  subPos: is.optional(isSubtitlePosition),
  brand: is.optional(is.boolean),
  title: is.boolean,
  caps: is.boolean,
};

const MOMENTS = [
  ["С чего всё началось", "Первый год мы работали без выходных"],
  ["Главная ошибка новичков", "Никто не говорит об этом вслух"],
  ["Три привычки, которые меняют день", "Попробуйте это завтра утром"],
] as const;

function cutClip({ files }: Service, i: number) {
  const [title, hook] = MOMENTS[i % MOMENTS.length] ?? MOMENTS[0];
  return {
    i,
    url: files.add("clip.mp4", clip("tall")).url,
    poster: files.add("poster.png", picture({ width: 180, height: 320, seed: newId() })).url,
    start: 12 + i * 65,
    end: 59.5 + i * 66,
    title,
    hook,
    description: "Тестовый клип: настоящий сервис вырезал бы его из вашего видео.",
    hashtags: ["#подкаст", "#советы", "#reels"],
  };
}

export const clips: Tool = {
  suggested: { count: 5, fit: "crop", subs: "word", style: "classic", title: true, caps: false },

  price(opts, minutes) {
    const { count } = checked(opts, OPTIONS);
    return [
      { label: `Расшифровка, ${minutes} мин`, credits: minutes },
      { label: "Выбор моментов", requests: 1 },
      { label: `Монтаж клипов: ${count}`, credits: count * CREDITS_PER_CLIP },
    ];
  },

  plan(service, job) {
    const { count } = checked(job.opts, OPTIONS);
    const made: ReturnType<typeof cutClip>[] = [];
    const report = (credits?: number) => {
      const result = { clips: made, credits };
      allJobs(service).update(job, { result });
      return credits;
    };
    return {
      stages: ["audio", "stt", "pick", ...Array<string>(count).fill("render")],
      afterStage(stage) {
        if (stage !== "render") return;
        made.push(cutClip(service, made.length));
        report();
      },
      finish: () => report(job.quote.credits),
    };
  },
};
