// The least that Word, Excel and PowerPoint ask of a file.
import { posix } from "node:path";
import { zip } from "./zip.ts";

const SCHEMAS = "http://schemas.openxmlformats.org";
const RELATIONS = `${SCHEMAS}/officeDocument/2006/relationships`;

interface Part {
  /** The end of its content type. */
  type: string;
  xml: string;
  /** The parts that it refers to, as "r1", "r2" and so on. */
  links?: [relation: string, path: string][];
}

const escaped = (text: string) =>
  text
    .replaceAll("&", "&amp;")
    .replaceAll("<", "&lt;")
    .replace(/\p{Cc}/gu, " ");

function relationships(from: string, links: NonNullable<Part["links"]>): string {
  const entries = links.map(
    ([relation, path], index) =>
      `<Relationship Id="r${index + 1}" Type="${RELATIONS}/${relation}" Target="${posix.relative(`/${from}`, `/${path}`)}"/>`,
  );
  return `<Relationships xmlns="${SCHEMAS}/package/2006/relationships">${entries.join("")}</Relationships>`;
}

/** The first part is the main one. */
function officePackage(parts: Record<string, Part>): Buffer {
  const overrides = Object.entries(parts).map(
    ([path, { type }]) =>
      `<Override PartName="/${path}" ContentType="application/vnd.openxmlformats-officedocument.${type}+xml"/>`,
  );
  const files: Record<string, string> = {
    "[Content_Types].xml": `<Types xmlns="${SCHEMAS}/package/2006/content-types">
      <Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>
      ${overrides.join("")}
    </Types>`,
    "_rels/.rels": relationships("", [["officeDocument", Object.keys(parts)[0] ?? ""]]),
  };
  for (const [path, { xml, links }] of Object.entries(parts)) {
    const { dir, base } = posix.parse(path);
    files[path] = xml;
    if (links) files[`${dir}/_rels/${base}.rels`] = relationships(dir, links);
  }
  return zip(files);
}

/** A Word document of plain paragraphs. */
export function docx(paragraphs: string[]): Buffer {
  const body = paragraphs.map((text) => `<w:p><w:r><w:t xml:space="preserve">${escaped(text)}</w:t></w:r></w:p>`);
  return officePackage({
    "word/document.xml": {
      type: "wordprocessingml.document.main",
      xml: `<w:document xmlns:w="${SCHEMAS}/wordprocessingml/2006/main"><w:body>${body.join("")}</w:body></w:document>`,
    },
  });
}

/** An Excel workbook of one sheet. */
export function xlsx(rows: (string | number)[][]): Buffer {
  const namespace = `xmlns="${SCHEMAS}/spreadsheetml/2006/main"`;
  const cell = (value: string | number) =>
    typeof value === "number" ? `<c><v>${value}</v></c>` : `<c t="inlineStr"><is><t>${escaped(value)}</t></is></c>`;
  const data = rows.map((cells) => `<row>${cells.map(cell).join("")}</row>`);
  return officePackage({
    "xl/workbook.xml": {
      type: "spreadsheetml.sheet.main",
      xml: `<workbook ${namespace} xmlns:r="${RELATIONS}"><sheets><sheet name="Лист 1" sheetId="1" r:id="r1"/></sheets></workbook>`,
      links: [["worksheet", "xl/worksheets/sheet1.xml"]],
    },
    "xl/worksheets/sheet1.xml": {
      type: "spreadsheetml.worksheet",
      xml: `<worksheet ${namespace}><cols><col min="1" max="1" width="44" customWidth="1"/><col min="2" max="9" width="14" customWidth="1"/></cols><sheetData>${data.join("")}</sheetData></worksheet>`,
    },
  });
}

const DRAWING = `xmlns:a="${SCHEMAS}/drawingml/2006/main"`;
const PRESENTATION = `${DRAWING} xmlns:p="${SCHEMAS}/presentationml/2006/main" xmlns:r="${RELATIONS}"`;
const MASTER = "ppt/slideMasters/slideMaster1.xml";
const LAYOUT = "ppt/slideLayouts/slideLayout1.xml";
const THEME = "ppt/theme/theme1.xml";
const FIXED_COLOURS = ["accent1", "accent2", "accent3", "accent4", "accent5", "accent6", "hlink", "folHlink"];

/** As "#RRGGBB". */
interface Palette {
  background: string;
  text: string;
  accent: string;
}

function theme({ background, text, accent }: Palette): string {
  const colours = [
    ["dk1", text],
    ["lt1", background],
    ["dk2", text],
    ["lt2", background],
    ...FIXED_COLOURS.map((name) => [name, accent]),
  ];
  const fill = `<a:solidFill><a:schemeClr val="phClr"/></a:solidFill>`;
  const font = `<a:latin typeface="Arial"/><a:ea typeface=""/><a:cs typeface=""/>`;
  return `<a:theme ${DRAWING} name="Plain"><a:themeElements>
    <a:clrScheme name="Plain">${colours.map(([name, hex]) => `<a:${name}><a:srgbClr val="${hex?.slice(1)}"/></a:${name}>`).join("")}</a:clrScheme>
    <a:fontScheme name="Plain"><a:majorFont>${font}</a:majorFont><a:minorFont>${font}</a:minorFont></a:fontScheme>
    <a:fmtScheme name="Plain">
      <a:fillStyleLst>${fill.repeat(3)}</a:fillStyleLst>
      <a:lnStyleLst>${`<a:ln>${fill}</a:ln>`.repeat(3)}</a:lnStyleLst>
      <a:effectStyleLst>${"<a:effectStyle><a:effectLst/></a:effectStyle>".repeat(3)}</a:effectStyleLst>
      <a:bgFillStyleLst>${fill.repeat(3)}</a:bgFillStyleLst>
    </a:fmtScheme>
  </a:themeElements></a:theme>`;
}

const canvas = (shapes = "") => `<p:cSld>
  <p:bg><p:bgRef idx="1001"><a:schemeClr val="bg1"/></p:bgRef></p:bg>
  <p:spTree><p:nvGrpSpPr><p:cNvPr id="1" name=""/><p:cNvGrpSpPr/><p:nvPr/></p:nvGrpSpPr><p:grpSpPr/>${shapes}</p:spTree>
</p:cSld>`;

/** A text box has no colour of its own, and the readers' default is black, whatever the slide's ground. */
const TEXT_COLOUR = `<a:solidFill><a:schemeClr val="tx1"/></a:solidFill>`;

function slide(lines: string[]): string {
  const paragraphs = lines.map(
    (text, index) =>
      `<a:p><a:r><a:rPr lang="ru-RU" sz="${index === 0 ? 3600 : 2000}">${TEXT_COLOUR}</a:rPr><a:t>${escaped(text)}</a:t></a:r></a:p>`,
  );
  return `<p:sld ${PRESENTATION}>${canvas(`<p:sp>
    <p:nvSpPr><p:cNvPr id="2" name="Text"/><p:cNvSpPr txBox="1"/><p:nvPr/></p:nvSpPr>
    <p:spPr><a:xfrm><a:off x="800000" y="800000"/><a:ext cx="10592000" cy="5258000"/></a:xfrm><a:prstGeom prst="rect"/></p:spPr>
    <p:txBody><a:bodyPr wrap="square"/>${paragraphs.join("")}</p:txBody>
  </p:sp>`)}</p:sld>`;
}

/** A PowerPoint presentation. The first line of each slide is its heading. */
export function pptx(slides: string[][], palette: Palette): Buffer {
  const slideParts = slides.map((lines, index): [string, Part] => [
    `ppt/slides/slide${index + 1}.xml`,
    { type: "presentationml.slide", xml: slide(lines), links: [["slideLayout", LAYOUT]] },
  ]);
  return officePackage({
    "ppt/presentation.xml": {
      type: "presentationml.presentation.main",
      xml: `<p:presentation ${PRESENTATION}>
        <p:sldMasterIdLst><p:sldMasterId id="2147483648" r:id="r1"/></p:sldMasterIdLst>
        <p:sldIdLst>${slides.map((_, index) => `<p:sldId id="${256 + index}" r:id="r${index + 3}"/>`).join("")}</p:sldIdLst>
        <p:sldSz cx="12192000" cy="6858000"/><p:notesSz cx="6858000" cy="9144000"/>
      </p:presentation>`,
      links: [
        ["slideMaster", MASTER],
        ["theme", THEME],
        ...slideParts.map(([path]): [string, string] => ["slide", path]),
      ],
    },
    [MASTER]: {
      type: "presentationml.slideMaster",
      xml: `<p:sldMaster ${PRESENTATION}>${canvas()}
        <p:clrMap bg1="lt1" tx1="dk1" bg2="lt2" tx2="dk2" ${FIXED_COLOURS.map((name) => `${name}="${name}"`).join(" ")}/>
        <p:sldLayoutIdLst><p:sldLayoutId id="2147483649" r:id="r1"/></p:sldLayoutIdLst>
      </p:sldMaster>`,
      links: [
        ["slideLayout", LAYOUT],
        ["theme", THEME],
      ],
    },
    [LAYOUT]: {
      type: "presentationml.slideLayout",
      xml: `<p:sldLayout ${PRESENTATION} type="blank">${canvas()}</p:sldLayout>`,
      links: [["slideMaster", MASTER]],
    },
    [THEME]: { type: "theme", xml: theme(palette) },
    ...Object.fromEntries(slideParts),
  });
}
