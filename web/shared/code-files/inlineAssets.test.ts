import { expect, test } from "vitest";
import { inlineSiteAssets } from "./inlineAssets";

const ASSETS = {
  "main.css": "root $&",
  "blog/styles/main.css": "blog",
  "blog/a.js": "'</SCRIPT>$1'",
  "blog/b.js": "b",
};

function inlined(html: string): string {
  const files = Object.entries({ ...ASSETS, "blog/post.html": html });
  return inlineSiteAssets(new Map(files.map(([path, content]) => [path, { content }])), "blog/post.html");
}

test.each([
  ['<link rel="stylesheet" href="./styles/main.css">', "<style>\nblog\n</style>"],
  ["<LINK href='../main.css' />", "<style>\nroot $&\n</style>"],
  ['<script src="a.js" id="a"></script>', "<script id=\"a\">\n'<\\/script>$1'\n</script>"],
  [
    '<script defer src="b.js"></script><script type="module" defer src="b.js"></script><body>x</BODY>',
    '<script type="module" defer>\nb\n</script><body>x<script defer>\nb\n</script></body>',
  ],
])("inlines %s", (html, expected) => {
  expect(inlined(html)).toBe(expected);
});

test.each([
  '<link href="/main.css">',
  '<link href="https://example.com/main.css">',
  '<link href="missing.css">',
  '<script src="a.js"> </script>',
])("leaves %s", (html) => {
  expect(inlined(html)).toBe(html);
});
