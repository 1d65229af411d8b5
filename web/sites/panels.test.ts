import { describe, expect, it } from "vitest";
import { webFonts } from "#config/app.json";
import { aMessage } from "@/shared/testing";
import { colorChange, fontCssUrl, siteThemeCss } from "./design/theme";
import { letterOf } from "./icon/letter";
import { leadFields } from "./leads/fields";
import { siteVersions } from "./versions/versions";

describe("the look", () => {
  it("writes only the variables that are set", () => {
    expect(siteThemeCss({ bg: "#111111", fontHead: "Lora", preset: "dark" })).toBe(
      ':root{--c-bg:#111111;--font-head:"Lora", Georgia, serif}',
    );
  });

  it("asks once for each known web font", () => {
    expect(fontCssUrl({ fontHead: "Playfair Display", fontBody: "Playfair Display" })).toBe(
      `${webFonts}/css2?family=Playfair+Display:wght@400;500;600;700&display=swap`,
    );
    expect(fontCssUrl({ fontHead: "Системный", fontBody: "Unknown" })).toBeNull();
  });

  it.each([
    ["#d4f36b", "#D4F36B", "#111111"],
    ["#2563eb", "#2563EB", "#FFFFFF"],
  ])("gives the accent %s a readable text", (picked, accent, accentText) => {
    expect({ preset: "sea", ...colorChange("accent", picked) }).toEqual({ accent, accentText });
  });
});

it.each([
  ["phone", "+7 (900) 123-45-67", "tel:+79001234567"],
  ["phone", "не скажу", null],
  ["telegram", "@shop24", null],
  ["E-Mail", "a@example.com?bcc=b&body=\ud800", "mailto:a@example.com%3Fbcc%3Db%26body%3D"],
  ["constructor", "1", null],
])("links the lead field %s to %j safely", (name, value, link) => {
  expect(leadFields({ _token: "x", [name]: value })).toMatchObject([{ link, label: expect.any(String) }]);
});

it.each([
  ["🌸 Цветы", "🌸"],
  ["", "С"],
])("takes the icon's letter from the title %j", (title, text) => {
  expect(letterOf({ kind: "image", text: "Я" }, title).text).toBe(text);
});

it("makes a version of each finished answer that wrote files", () => {
  const page = "```html path=index.html\n<p>1</p>\n```\n";
  const versions = siteVersions([
    aMessage({ content: page + page }),
    aMessage({ role: "user", content: "я".repeat(200) }),
    aMessage({ content: "Без файлов" }),
    aMessage({ content: page, status: "error" }),
    aMessage({ content: page }),
    aMessage({ role: "user", content: "✎ Правка вручную: главная" }),
    aMessage({ content: page }),
  ]);
  expect(versions).toMatchObject([
    { idx: 6, label: "главная", manual: true },
    { idx: 4, label: `${"я".repeat(89)}…`, manual: false },
    { idx: 0, label: "Первая версия", files: ["index.html"] },
  ]);
});
