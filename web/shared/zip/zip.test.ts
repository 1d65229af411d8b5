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
