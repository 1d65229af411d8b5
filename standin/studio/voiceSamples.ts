import { modelById } from "../catalog.ts";
import { refuse, type Service } from "../core/index.ts";
import { mp3 } from "../samples/index.ts";

export function voiceSamples({ app, accounts }: Service): void {
  app.get("/api/voice-preview", (c) => {
    accounts.require(c);
    const media = modelById(c.req.query("model"))?.media;
    const voice = media?.voices?.find(({ id }) => id === c.req.query("voice"));
    if (!voice || !(voice.preview || media?.preview)) refuse(404, "У этого голоса нет образца");
    return c.body(new Uint8Array(mp3()), 200, { "content-type": "audio/mpeg" });
  });
}
