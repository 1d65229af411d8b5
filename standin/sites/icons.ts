import { is, readJson, readUpload, refuse, type Service } from "../core/index.ts";
import { type Colour, encodePng, picture } from "../samples/index.ts";
import { siteChat } from "./files.ts";
import { settingsOf } from "./settings.ts";

const SIDE = 96;
const CORNERS = { round: 22, circle: SIDE / 2, square: 0 };
const COLORS = ["#121212", "#D4F36B", "#F5F0E8", "#FFFFFF", "#2563EB", "#7C3AED", "#D14D72", "#C2562D", "#2F7D4A"];
const PNG = { "content-type": "image/png" };

interface Spec {
  kind: string;
  text?: string;
  bg: string;
  fg: string;
  shape: keyof typeof CORNERS;
}

const DEFAULT: Spec = { kind: "default", bg: "#121212", fg: "#FFFFFF", shape: "round" };

const isColour = (value: unknown): value is string => is.string(value) && /^#[\dA-F]{6}$/.test(value);

function channels(colour: string): Colour {
  const [red = 0, green = 0, blue = 0] = Buffer.from(colour.slice(1), "hex");
  return [red, green, blue];
}

/** The stand-in has no fonts, so every letter is an O. */
function drawLetter({ bg, fg, shape }: Spec): Buffer {
  const corner = CORNERS[shape];
  const pastCorner = (at: number) => Math.max(0, Math.abs(at - SIDE / 2) - (SIDE / 2 - corner));
  return encodePng(SIDE, SIDE, (x, y) => {
    if (Math.hypot(pastCorner(x), pastCorner(y)) > corner) return [255, 255, 255];
    return channels(Math.abs(Math.hypot(x - SIDE / 2, y - SIDE / 2) - 22) < 5 ? fg : bg);
  });
}

/** The site's icon, and the picture that messengers show with its link. */
export function iconRoutes(service: Service): void {
  const { app, files, store } = service;
  const icons = store.collection<{ id: string; spec: Spec; url?: string }>("site-icons");

  app.get("/api/sites/icon", (c) => {
    const icon = icons.get(siteChat(service, c, c.req.query("chatId")).id);
    const spec = icon?.spec ?? DEFAULT;
    if (c.req.query("format") === "json") return c.json({ spec, custom: Boolean(icon), colors: COLORS });
    const upload = files.at(icon?.url ?? "");
    if (upload?.type === "image/png") return files.send(c, upload);
    // Nor can it convert pictures: one of another type becomes a canned one.
    const png = upload ? picture({ width: SIDE, height: SIDE, seed: upload.name }) : drawLetter(spec);
    return c.body(new Uint8Array(png), 200, PNG);
  });

  app.post("/api/sites/icon", async (c) => {
    const { id } = siteChat(service, c, c.req.query("chatId"));
    if (c.req.header("content-type")?.startsWith("multipart/")) {
      const { file } = await readUpload(c, files);
      if (!file.type.startsWith("image/")) refuse(400, "Нужна картинка");
      icons.add({ id, spec: { ...DEFAULT, kind: "image" }, url: file.url });
    } else {
      const letter = await readJson(c, {
        text: is.string,
        bg: isColour,
        fg: isColour,
        shape: is.oneOf("round", "circle", "square"),
      });
      icons.add({ id, spec: { ...letter, kind: "letter" } });
    }
    return c.json({ ok: true });
  });

  app.delete("/api/sites/icon", (c) => {
    icons.remove(...icons.where({ id: siteChat(service, c, c.req.query("chatId")).id }));
    return c.json({ ok: true });
  });

  app.get("/api/sites/og", (c) => {
    const chat = siteChat(service, c, c.req.query("chatId"));
    const seed = settingsOf(service, chat).settings.seo?.title || chat.title;
    return c.body(new Uint8Array(picture({ width: 600, height: 315, seed })), 200, PNG);
  });
}
