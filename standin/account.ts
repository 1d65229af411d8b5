import type { Service } from "./core/index.ts";
import { creditsLeft } from "./credits.ts";

const PLAN_LENGTH_MS = 30 * 86_400_000;

const TRIAL = { left: 10, limit: 10, trial: true };

const GUEST_PLAN = {
  plan: { name: "Пробный" },
  quota: { fast: { bucket: "fast", ...TRIAL }, top: { bucket: "top", ...TRIAL } },
};

const paidPlan = (credits: number) => ({
  plan: { name: "Стандарт" },
  quota: {
    fast: { bucket: "fast", left: 480, limit: 500, unlimited: true },
    top: { bucket: "top", left: 1240, limit: 1500 },
    premium: { bucket: "premium", left: 42, limit: 100 },
    media: { bucket: "media", left: credits, limit: 3000, packLeft: 400, packTotal: 500 },
  },
});

/** Who is signed in, and whether the service is there at all. Of the quotas only the credits are spent. */
export function account(service: Service): void {
  const { app, accounts } = service;
  app.get("/api/health", (c) => c.json({ ok: true }));

  app.get("/api/me", (c) => {
    const user = accounts.find(c);
    if (!user) return c.json({ user: null });
    if (user.guest) return c.json({ user, ...GUEST_PLAN });
    const planUntil = new Date(Date.now() + PLAN_LENGTH_MS).toISOString();
    return c.json({ user: { ...user, planUntil }, ...paidPlan(creditsLeft(service, user)) });
  });
}
