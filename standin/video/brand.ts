import type { Context } from "hono";
import { type Checked, checked, is, readJson, refuse, type Service } from "../core/index.ts";
import { type Colour, picture } from "../samples/index.ts";
import { between, isSubtitlePosition, isSubtitleStyle } from "./options.ts";

const PATH = "/api/tools/brand";
const PREVIEW_SIDE = 480;
const PNG_COLOUR_TYPE_AT = 25;
const PNG_ALPHA_BIT = 4;

const isColour = is.nullable((value: unknown): value is string => is.string(value) && /^#[\da-f]{6}$/i.test(value));

const STYLE = {
  logo: is.nullable(is.object({ url: is.string, alpha: is.boolean })),
  logoPos: is.oneOf("tl", "tr", "bl", "br"),
  logoSize: between(6, 30),
  logoOpacity: between(0.2, 1),
  font: is.nullable(is.object({ name: is.string })),
  text: isColour,
  hi: isColour,
  outline: isColour,
};

const PREVIEW = {
  style: isSubtitleStyle,
  mode: is.oneOf("word", "phrase"),
  caps: is.optional(is.boolean),
  format: is.oneOf("9:16", "16:9", "1:1"),
  pos: isSubtitlePosition,
  brand: is.object(STYLE),
};

type Style = Checked<typeof STYLE>;

const PLAIN: Style = {
  logo: null,
  logoPos: "tr",
  logoSize: 14,
  logoOpacity: 0.9,
  font: null,
  text: null,
  hi: null,
  outline: null,
};

function rgb(hex: string): Colour {
  const [red = 0, green = 0, blue = 0] = Buffer.from(hex.slice(1), "hex");
  return [red, green, blue];
}

/** Three bars stand for the words of a subtitle, and a square for the logo. */
function drawPreview({ format, pos, brand }: Checked<typeof PREVIEW>): Buffer {
  const width = format === "9:16" ? (PREVIEW_SIDE * 9) / 16 : PREVIEW_SIDE;
  const height = format === "16:9" ? (PREVIEW_SIDE * 9) / 16 : PREVIEW_SIDE;
  const line = height * { top: 0.25, center: 0.5, bottom: 0.78 }[pos];
  const word = (offset: number, colour: string) => ({ x: width / 2 + offset, y: line, across: 28, down: 8, colour });
  const half = (width * brand.logoSize) / 200;
  const logo = {
    x: brand.logoPos.endsWith("l") ? 12 + half : width - 12 - half,
    y: brand.logoPos.startsWith("t") ? 12 + half : height - 12 - half,
    across: half,
    down: half,
    colour: "#F0612E",
  };
  const boxes = [
    ...(brand.logo ? [logo] : []),
    word(-64, brand.text ?? "#FFFFFF"),
    word(0, brand.hi ?? "#FFE500"),
    word(64, brand.text ?? "#FFFFFF"),
    { ...word(0, brand.outline ?? "#000000"), across: 100, down: 16 },
  ];
  const overlay = (atX: number, atY: number) => {
    const box = boxes.find(({ x, y, across, down }) => Math.abs(atX - x) < across && Math.abs(atY - y) < down);
    return box && rgb(box.colour);
  };
  return picture({ width, height, seed: "кадр", overlay });
}

export function brand({ app, store, accounts, files }: Service): void {
  const rows = store.collection<{ id: string; style: Style }>("brands");

  function change(c: Context, changes: object): Response {
    const { id } = accounts.require(c);
    const style = checked({ ...(rows.get(id)?.style ?? PLAIN), ...changes }, STYLE);
    rows.add({ id, style });
    return c.json({ brand: style });
  }

  app.get(PATH, (c) => change(c, {}));

  app.post(PATH, async (c) =>
    change(c, await readJson(c, { logo: is.oneOf(undefined, null), font: is.oneOf(undefined, null) })),
  );

  app.put(PATH, async (c) => {
    accounts.require(c);
    const { kind, name } = checked(c.req.query(), { kind: is.oneOf("logo", "font"), name: is.string });
    const bytes = Buffer.from(await c.req.arrayBuffer());
    if (kind === "font") return change(c, { font: { name } });
    if (bytes.toString("latin1", 1, 4) !== "PNG") refuse(400, "Логотип должен быть в формате PNG");
    const alpha = Boolean((bytes[PNG_COLOUR_TYPE_AT] ?? 0) & PNG_ALPHA_BIT);
    return change(c, { logo: { url: files.add("logo.png", bytes).url, alpha } });
  });

  app.post(`${PATH}/preview`, async (c) => {
    accounts.require(c);
    return c.body(new Uint8Array(drawPreview(await readJson(c, PREVIEW))), 200, { "content-type": "image/png" });
  });
}
