import { render } from "@testing-library/react";
import { expect, test } from "vitest";
import * as icons from ".";

const drawings = Object.entries(icons).filter(([name]) => name.startsWith("Icon") || name === "Logo");

function drawn(Icon: icons.Icon, size?: number) {
  const { container } = render(<Icon size={size} />);
  return container.querySelector("svg") as SVGSVGElement;
}

test("the set holds 64 different drawings that follow the text colour", () => {
  const outlines = drawings.map(([, Icon]) => drawn(Icon as icons.Icon).innerHTML);
  expect(new Set(outlines).size).toBe(64);
  for (const [name, Icon] of drawings) {
    if (["IconStop", "IconPlay", "Logo"].includes(name)) continue;
    const svg = drawn(Icon as icons.Icon);
    expect([name, svg.getAttribute("stroke"), svg.getAttribute("fill"), svg.getAttribute("aria-hidden")]).toEqual([
      name,
      "currentColor",
      "none",
      "true",
    ]);
  }
});

test.each([
  [icons.IconSearch, "16", "16"],
  [icons.IconStop, "12", "12"],
  [icons.IconPlay, "14", "14"],
  [icons.Logo, "37.4", "22"],
])("%o has its own size unless told otherwise", (Icon, width, height) => {
  const svg = drawn(Icon);
  expect([svg.getAttribute("width"), svg.getAttribute("height")]).toEqual([width, height]);
  expect(drawn(Icon, 10).getAttribute("height")).toBe("10");
});

test("the brand mark is named, and the filled icons take the text colour", () => {
  expect(drawn(icons.Logo).getAttribute("aria-label")).toBe("Тевло");
  expect([icons.IconStop, icons.IconPlay].map((Icon) => drawn(Icon).getAttribute("fill"))).toEqual([
    "currentColor",
    "currentColor",
  ]);
});
