import { newDocForm } from "../../web/documents/builder/rules/form.ts";
import { expect, type Page, test } from "./harness/index.ts";

async function openTool(page: Page, tool: string): Promise<void> {
  await page.bySelector("nav.rail").byButton("Ещё").click();
  await page.bySelector(".subnav").byButton(tool).click();
}

/** What would tell the user that they have no documents, no saved requisites or no solutions. */
async function expectNothingReportedAbsent(page: Page): Promise<void> {
  expect(await page.text()).not.toMatch(/Документов пока нет|Добавить реквизиты/);
}

test("documents, requisites and solutions refused, then out of reach, are never said to be gone", async ({
  app,
  standin,
}) => {
  const { account } = app.signIn();
  const { store } = standin.service;
  const accountId = account.id;
  const rows = (name: string) => store.collection<{ id: string; accountId: string; [field: string]: unknown }>(name);
  rows("requisites").add({ accountId, kind: "ooo", name: "Ромашка", inn: "1234567894", updated_at: 1 });
  rows("documents").add({
    accountId,
    template: "services",
    title: "Договор с Ромашкой",
    form: newDocForm("services"),
    model: { preamble: "", sections: [], closing: [] },
    updated_at: 1,
  });
  rows("solverRuns").add({
    accountId,
    mode: "solve",
    subject: "math",
    problem: "Сколько будет 2+2",
    solution: "4",
    model_id: "m",
    hard: false,
    created_at: new Date().toISOString(),
  });
  standin.refuse("GET /api/tools/docs", 500, "Сбой сервиса");
  standin.refuse("GET /api/tools/solve", 500, "Сбой сервиса");
  const page = await app.launch();

  await openTool(page, "Документы");
  await page.byButton(/^История/).click();
  await page.bySelector(".v-fail", "Не открылось").waitFor();
  await expectNothingReportedAbsent(page);
  await openTool(page, "Задача по фото");
  const recent = page.bySelector(".sv-recent");
  await recent.bySelector(".v-fail", "Не открылось").waitFor();

  await standin.goOffline();
  await recent.byButton("Повторить").click();
  await recent.bySelector(".v-fail", "Нет связи").waitFor();
  await openTool(page, "Документы");
  await page.byButton(/^Мои реквизиты/).click();
  await page.bySelector(".v-fail", "Нет связи").waitFor();
  await expectNothingReportedAbsent(page);

  await standin.goOnline();
  await page.bySelector(".v-fail").byButton("Повторить").click();
  await page.byText("ООО «Ромашка»").waitFor();
  await page.byButton("История · 1").click();
  await page.byText("Договор с Ромашкой").waitFor();
  await openTool(page, "Задача по фото");
  await recent.byText("Сколько будет 2+2").waitFor();
  expect(await page.bySelector(".v-fail, .v-stale").count()).toBe(0);
});
