import { html } from "hono/html";
import { is, newId, readJson, refuse, type Service } from "../core/index.ts";
import { enter } from "./enter.ts";
import { page } from "./webPages.ts";

/** Whom each provider vouches for. */
const PEOPLE = new Map([
  ["yandex", { name: "Яна Соколова", email: "yana@example.com" }],
  ["vk", { name: "Виктор Ким", email: "viktor@example.com" }],
]);

export function byProvider(service: Service): void {
  const { app, accounts } = service;
  const approvals = new Map<string, { state: string; name: string; email: string }>();

  app.get("/api/auth/oauth/:provider/start", (c) => {
    const person = PEOPLE.get(c.req.param("provider")) ?? refuse(404, "Не найдено");
    const { app: client, app_state: state = "" } = c.req.query();
    if (client !== "desktop" || !/^[0-9a-f]{48}$/.test(state)) refuse(400, "Неверный запрос");

    const code = newId();
    approvals.set(code, { ...person, state });
    const back = `qorn://auth?state=${state}`;
    return c.html(
      page(
        "Вход в Тевло",
        html`<a href="${back}&code=${code}">Войти как ${person.name}</a> · <a href="${back}&error=cancel">Отмена</a>`,
      ),
    );
  });

  app.post("/api/auth/app/exchange", async (c) => {
    const { code, state } = await readJson(c, { code: is.string, state: is.string });
    const approval = approvals.get(code);
    if (approval?.state !== state) refuse(400, "Код входа не подошёл - попробуйте ещё раз");
    approvals.delete(code);
    const user = enter(service, c, approval.email, approval.name);
    return c.json({ token: accounts.signIn(user), user });
  });
}
