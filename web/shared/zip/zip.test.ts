import { afterEach, expect, test, vi } from "vitest";
import { makeZip } from "./makeZip";

afterEach(() => vi.useRealTimers());

const hexOf = async (zip: Blob) =>
  Array.from(new Uint8Array(await zip.arrayBuffer()), (byte) => byte.toString(16).padStart(2, "0")).join("");

test("an entry is stored with its checksum, its name in UTF-8 and the local time", async () => {
  vi.useFakeTimers({ now: new Date(2026, 2, 5, 9, 14, 31), toFake: ["Date"] });
  const description = "1400 0008 0000 cf49 655c 2639f4cb 09000000 09000000 0400 0000";
  const name = "d18f2e61";
  const expected = [
    `504b0304 ${description} ${name} 313233343536373839`,
    `504b0102 1400 ${description} 0000 0000 0000 00000000 00000000 ${name}`,
    "504b0506 0000 0000 0100 0100 32000000 2b000000 0000",
  ];
  expect(await hexOf(makeZip([{ path: "я.a", content: "123456789" }]))).toBe(expected.join("").replaceAll(" ", ""));
});

test("no name leads out of the archive's folder", async () => {
  const text = await makeZip([{ path: "/../a/./b//c.txt", content: "" }]).text();
  expect(text).toContain("\0a/b/c.txt");
  expect(text).not.toContain("../");
});

test("entries follow each other, and the directory after them points back to each", async () => {
  const contents = ["<p>Привет</p>", "<svg/>"];
  const zip = makeZip([
    { path: "index.html", content: contents[0] ?? "" },
    { path: "img/a.svg", content: contents[1] ?? "" },
  ]);
  const bytes = new DataView(await zip.arrayBuffer());
  const first = 30 + 10 + new TextEncoder().encode(contents[0]).length;
  const directory = first + 30 + 9 + 6;
  const second = directory + 46 + 10;
  const end = second + 46 + 9;

  expect(zip.type).toBe("application/zip");
  expect(bytes.byteLength).toBe(end + 22);
  expect([0, first, directory, second, end].map((at) => bytes.getUint32(at, true).toString(16))).toEqual([
    "4034b50",
    "4034b50",
    "2014b50",
    "2014b50",
    "6054b50",
  ]);
  expect([bytes.getUint32(directory + 42, true), bytes.getUint32(second + 42, true)]).toEqual([0, first]);
  // The same moment in each header.
  expect(bytes.getUint32(first + 10, true)).toBe(bytes.getUint32(10, true));
  expect([8, 10, 12, 16].map((at) => bytes.getUint32(end + at, true) & (at < 12 ? 0xffff : ~0))).toEqual([
    2,
    2,
    second + 46 + 9 - directory,
    directory,
  ]);
});

test("an empty list gives the end record alone", async () => {
  const bytes = new Uint8Array(await makeZip([]).arrayBuffer());
  expect([...bytes]).toEqual([0x50, 0x4b, 0x05, 0x06, ...Array<number>(18).fill(0)]);
});
