import { expect, test } from "vitest";
import { findModel } from "@/shared/catalog";
import { CODE_MODEL_IDS, DEFAULT_CODE_MODEL, isCodeModel, PROMPT_LIBRARY } from ".";

const templates = PROMPT_LIBRARY.roles.flatMap((role) => role.items);

test("the library names only models of the catalogue", () => {
  const named = [...templates, ...PROMPT_LIBRARY.assistants].map(({ model }) => model);
  expect([...named, ...CODE_MODEL_IDS].filter((id) => !findModel(id))).toEqual([]);
});

test("a template has something to fill in, and asks for what its model needs", () => {
  for (const { model, prompt } of templates) {
    expect(prompt).toMatch(/\[.+\]/);
    if (findModel(model)?.kind === "image") expect(prompt).toMatch(/\d:\d/);
    if (model === "sonar-pro") expect(prompt).toMatch(/источник.* со ссылк/);
  }
});

test("a listed model is not a code model until it is released", () => {
  const model = findModel(DEFAULT_CODE_MODEL);
  expect(isCodeModel(model)).toBe(true);
  expect(isCodeModel(model && { ...model, soon: true })).toBe(false);
  expect(isCodeModel(findModel("sonar-pro"))).toBe(false);
});
