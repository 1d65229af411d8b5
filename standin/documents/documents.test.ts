import { execFileSync } from "node:child_process";
import { writeFileSync } from "node:fs";
import { join } from "node:path";
import { afterEach, beforeEach, expect, test } from "vitest";
import { newDocForm } from "../../web/documents/builder/rules/form.ts";
import type { DocForm, DocRecord, DocsOverview } from "../../web/documents/builder/rules/types.ts";
import type { Server } from "../server.ts";
import { closeTestStandin, openTestStandin } from "../testing.ts";

let folder: string;
let server: Server;
let token: string;

async function call<Reply = Record<string, unknown>>(method: string, path: string, body?: object) {
  const reply = await fetch(`https://127.0.0.1:${server.port}${path}`, {
    method,
    headers: { authorization: `Bearer ${token}`, ...(body && { "content-type": "application/json" }) },
    body: body && JSON.stringify(body),
  });
  return {
    status: reply.status,
    bytes: Buffer.from(await reply.clone().arrayBuffer()),
    json: (await reply.json().catch(() => ({}))) as Reply,
  };
}

const ROMASHKA = { kind: "ooo", name: "Ромашка", inn: "1234567894" } as const;

function invoice(): DocForm {
  const form = newDocForm("invoice", { ...ROMASHKA, bank: "Первый", bik: "044525123", rs: "40702810300000012345" });
  return {
    ...form,
    other: { kind: "ooo", name: "Вектор", inn: "7712345671" },
    items: [{ name: "Кабель", qty: 0.5, unit: "м", price: 2.01 }],
  };
}

const compose = (form: DocForm, id?: string) => call<{ doc: DocRecord }>("POST", "/api/tools/docs", { ...form, id });
const overview = async () => (await call<DocsOverview>("GET", "/api/tools/docs")).json;

beforeEach(async () => {
  ({ folder, server, token } = await openTestStandin("standin-docs-"));
});

afterEach(() => closeTestStandin({ folder, server }));

test("a form is refused field by field, and nothing is kept", async () => {
  const form = invoice();
  const refused = await compose({ ...form, own: { ...form.own, rs: "" }, other: { name: "" }, items: [] });
  expect([refused.status, refused.json]).toEqual([
    422,
    {
      error: expect.any(String),
      fields: {
        "own.rs": "Укажите расчётный счёт",
        "other.name": "Укажите название",
        "other.inn": "Укажите ИНН",
        items: "Добавьте хотя бы одну позицию",
      },
    },
  ]);
  const wrongType = await call("POST", "/api/tools/requisites", { ...ROMASHKA, inn: 1234567894 });
  expect(wrongType.status).toBe(400);
  expect(await overview()).toEqual({ requisites: [], history: [], counterparties: [] });
});

test("a document composed again or corrected keeps its id and takes a later stamp", async () => {
  const first = (await compose(invoice())).json.doc;
  const again = (await compose({ ...invoice(), number: "7" }, first.id)).json.doc;
  const corrected = await call<{ doc: DocRecord }>("PATCH", `/api/tools/docs/${first.id}`, {
    preamble: "",
    sections: [{ heading: "Условия", clauses: ["Оплата в срок", " "] }],
    closing: [],
  });
  const { doc } = corrected.json;
  expect([again.id, again.title, doc.id, doc.model.sections[0]?.clauses]).toEqual([
    first.id,
    expect.stringContaining("№ 7"),
    first.id,
    ["Оплата в срок"],
  ]);
  expect(first.updated_at < again.updated_at && again.updated_at < doc.updated_at).toBe(true);

  const { history, counterparties } = await overview();
  expect([history.map(({ id }) => id), counterparties.map(({ name }) => name)]).toEqual([[first.id], ["Вектор"]]);
  expect((await compose(invoice(), "someone-else")).status).toBe(404);
});

test("a saved set is overwritten by its id, and each save stamps it anew", async () => {
  const { id } = (await call<{ id: string }>("POST", "/api/tools/requisites", ROMASHKA)).json;
  const [saved] = (await overview()).requisites;
  await call("POST", "/api/tools/requisites", { ...ROMASHKA, id, name: "Василёк" });
  const [overwritten, ...others] = (await overview()).requisites;
  expect([overwritten?.id, overwritten?.name, others]).toEqual([id, "Василёк", []]);
  expect(overwritten && saved && overwritten.updated_at > saved.updated_at).toBe(true);

  await call("DELETE", `/api/tools/requisites?id=${id}`);
  expect((await overview()).requisites).toEqual([]);
});

/** Every entry of the cross-reference table points at the object that it names. */
function crossReferenced(pdf: Buffer): boolean {
  const text = pdf.toString("latin1");
  const start = Number(/startxref\n(\d+)\n%%EOF\n$/.exec(text)?.[1]);
  const entries = [...text.slice(start).matchAll(/^(\d{10}) 00000 n $/gm)];
  return (
    text.startsWith("%PDF-1.4\n") &&
    text.startsWith("xref\n", start) &&
    entries.length > 0 &&
    entries.every(([, offset], index) => text.startsWith(`${index + 1} 0 obj\n`, Number(offset)))
  );
}

test("the files of an invoice are whole, and Excel is an invoice's alone", async () => {
  const { doc } = (await compose(invoice())).json;
  const file = (format: string, id = doc.id) => call("GET", `/api/tools/docs/${id}/file?f=${format}`);
  expect(crossReferenced((await file("pdf")).bytes)).toBe(true);
  for (const format of ["docx", "xlsx"]) {
    const path = join(folder, `invoice.${format}`);
    writeFileSync(path, (await file(format)).bytes);
    expect(execFileSync("unzip", ["-tq", path], { encoding: "utf8" })).toMatch(/^No errors detected/);
  }
  const contract = (await compose({ ...newDocForm("act", ROMASHKA), other: ROMASHKA })).json.doc;
  expect((await file("xlsx", contract.id)).status).toBe(400);
});
