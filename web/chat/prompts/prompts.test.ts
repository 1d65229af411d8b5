import { expect, test } from "vitest";
import { findModel } from "@/shared/catalog";
import { CODE_MODEL_IDS, DEFAULT_CODE_MODEL, isCodeModel, PROMPT_LIBRARY } from ".";

const templates = PROMPT_LIBRARY.roles.flatMap((role) => role.items);

test("the library names only models of the catalogue", () => {
  const named = [...templates, ...PROMPT_LIBRARY.assistants].map(({ model }) => model);
  expect([...named, ...CODE_MODEL_IDS].filter((id) => !findModel(id))).toEqual([]);
});

test("a template has a text of its own to fill in, and asks for what its model needs", () => {
  const asked = { image: 0, search: 0 };
  for (const { model, prompt } of templates) {
    expect(prompt).toMatch(/\[.+\]/);
    if (findModel(model)?.kind === "image") asked.image += Number(/\d:\d/.test(prompt));
    if (model === "sonar-pro") asked.search += Number(/источник.* со ссылк/.test(prompt));
  }
  expect([new Set(templates.map(({ prompt }) => prompt)).size, asked]).toEqual([30, { image: 3, search: 4 }]);
});

test("a listed model is not a code model until it is released", () => {
  const model = findModel(DEFAULT_CODE_MODEL);
  expect(isCodeModel(model)).toBe(true);
  expect(isCodeModel(model && { ...model, soon: true })).toBe(false);
  expect(isCodeModel(findModel("sonar-pro"))).toBe(false);
});
