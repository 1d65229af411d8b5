import { Hono } from "hono";
import type { Control, Script } from "./control.ts";
import { is, readJson } from "./form.ts";
import type { Service } from "./service.ts";

/** What journeys do in process, for whoever is outside it: a benchmark, or a developer with curl. */
export function controlPath({ accounts, clock }: Service, control: Control): Hono {
  return new Hono()
    .get("/received", (c) => c.json(control.received(c.req.query("route"))))
    .post("/scripts", async (c) => {
      const { route, script } = await readJson(c, { route: is.string, script: is.record });
      return c.json({ id: control.script(route, script as Script) });
    })
    .delete("/scripts/:id", (c) => {
      control.release(c.req.param("id"));
      return c.json({});
    })
    .put("/holds/:step", (c) => {
      clock.hold(c.req.param("step"));
      return c.json({});
    })
    .delete("/holds/:step", (c) => {
      clock.release(c.req.param("step"));
      return c.json({});
    })
    .post("/sessions", (c) => {
      const account = accounts.create();
      return c.json({ account, token: accounts.signIn(account) });
    })
    .delete("/sessions/:token", (c) => {
      accounts.revoke(c.req.param("token"));
      return c.json({});
    });
}
