import { type Account, checked, is, refuse, type Service } from "../../core/index.ts";
import { type Film, filmsOf, NARRATOR, OPTIONS, SCENE, SCRIPT } from "./film.ts";
import { cannedScript, draftFields, LINE_CREDITS, sum, voicedScenes } from "./script.ts";
import { shoot, wholeFilm } from "./shoot.ts";

/** What can be done to one film. Each gives the body of its reply. */
export function actionsOn(service: Service, account: Account, film: Film, body: unknown) {
  const { rows, cancel } = filmsOf(service);
  const requireStatus = (status: Film["status"]) =>
    film.status === status || refuse(409, status === "draft" ? "Съёмка уже запущена" : "Ролик ещё не готов");

  function update() {
    requireStatus("draft");
    const { opts, script } = checked(body, { opts: is.object(OPTIONS), script: is.object(SCRIPT) });
    return { quote: rows.update(film, draftFields(opts, script)).quote };
  }

  function chosenLines() {
    const shape = { scenes: is.optional(is.array(is.number)), opts: is.optional(is.object(NARRATOR)) };
    const voiced = voicedScenes(film.opts, film.script);
    const { scenes: lines = voiced, opts } = checked(body, shape);
    if (lines.length === 0 || lines.some((index) => !voiced.includes(index))) refuse(400, "В этой сцене нет реплики");
    return { lines, opts, credits: lines.length * LINE_CREDITS };
  }

  function begin(order = wholeFilm(film)) {
    shoot(service, account, film, order);
    return { job: film };
  }

  return {
    update,

    async rewrite() {
      const { opts, note } = checked(body, { opts: is.object(OPTIONS), note: is.string });
      await service.clock.step("director.write", 2000);
      requireStatus("draft");
      rows.update(film, draftFields(opts, cannedScript(opts, note)));
      return { job: film, quote: film.quote };
    },

    start() {
      update();
      return begin();
    },

    cancel() {
      cancel(film);
      return { ok: true };
    },

    quote() {
      requireStatus("done");
      if (checked(body, { mode: is.oneOf("scenes", "voice") }).mode === "scenes") return { quote: film.quote };
      const { lines, credits } = chosenLines();
      return { quote: { credits, lines: [{ label: `Озвучка реплик: ${lines.length}`, credits }] } };
    },

    redo() {
      requireStatus("done");
      const { scenes, patch } = checked(body, { scenes: is.array(is.number), patch: is.record });
      if (scenes.length === 0 || scenes.some((index) => !film.script.scenes[index])) refuse(400, "Нет такой сцены");
      const patched = film.script.scenes.map((scene, index) =>
        checked({ ...scene, ...checked(patch[index] ?? {}, {}) }, SCENE),
      );
      rows.update(film, draftFields(film.opts, { ...film.script, scenes: patched }));
      const lines = voicedScenes(film.opts, film.script).filter((index) => scenes.includes(index));
      const credits = sum(scenes.map((index) => film.quote.scenes[index] ?? 0)) + lines.length * LINE_CREDITS;
      return begin({ scenes, lines, credits });
    },

    revoice() {
      requireStatus("done");
      const { lines, opts, credits } = chosenLines();
      rows.update(film, { opts: { ...film.opts, ...opts } });
      return begin({ scenes: [], lines, credits });
    },

    redoAll() {
      requireStatus("done");
      return begin();
    },
  };
}
