import { modelById } from "../catalog.ts";
import { checked, is, refuse } from "../core/index.ts";
import { clip, picture } from "../samples/index.ts";
import { allJobs } from "./jobs.ts";
import { isLanguage, isVoiceOverModel } from "./options.ts";
import type { Options, Tool } from "./tool.ts";

const CREDITS_PER_MINUTE = 9;

const OPTIONS = {
  lang: isLanguage,
  voiceModel: isVoiceOverModel,
  voice: is.string,
  mode: is.oneOf("duck", "replace"),
  burn: is.boolean,
};

/** The voices of the two speakers that every video is taken to have. */
function voicesFor(opts: Options) {
  const { voiceModel, voice } = checked(opts, OPTIONS);
  const offered = modelById(voiceModel)?.media?.voices?.map(({ id }) => id) ?? [];
  if (voice === "auto") return { A: offered[0], B: offered[1] };
  return offered.includes(voice) ? { A: voice, B: voice } : refuse(400, "У этой модели нет такого голоса");
}

export const subtitles = (language: string) =>
  `1\n00:00:00,000 --> 00:00:02,500\nТестовые субтитры\n\n2\n00:00:02,500 --> 00:00:05,000\nЯзык: ${language}\n`;

export const dub: Tool = {
  suggested: { lang: "en", voiceModel: "elevenlabs-turbo", voice: "auto", mode: "duck", burn: false },

  price(opts, minutes) {
    voicesFor(opts);
    return [
      { label: `Расшифровка, ${minutes} мин`, credits: minutes },
      { label: "Перевод", requests: Math.ceil(minutes / 5) },
      { label: "Озвучка", credits: minutes * CREDITS_PER_MINUTE },
      ...(opts.burn ? [{ label: "Субтитры в видео", credits: minutes }] : []),
    ];
  },

  plan: (service, job) => ({
    stages: ["audio", "stt", "translate", "tts", "fit", "render"],
    finish() {
      const result = {
        video: service.files.add("dub.mp4", clip()).url,
        poster: service.files.add("poster.png", picture({ width: 640, height: 360, seed: job.id })).url,
        lang: job.opts.lang,
        credits: job.quote.credits,
        voices: voicesFor(job.opts),
      };
      allJobs(service).update(job, { result });
      return result.credits;
    },
  }),
};
