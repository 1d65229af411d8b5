import { checked, is, readJson, refuse, type Service } from "../core/index.ts";
import { addHost, ownSite, type Site, sitesOf } from "./hosts.ts";

const REGISTRANTS = {
  person: ["name", "birth", "passport", "address", "phone", "email"],
  org: ["org", "inn", "legalAddress", "phone", "email"],
};

function offersFor(query: string) {
  const [label = ""] = query.trim().toLowerCase().split(".");
  if (!/^([a-z\d-]{2,}|[а-яё\d-]{2,})$/.test(label)) refuse(400, "Введите имя латиницей или кириллицей");
  const [zone, suffix] = /[а-яё]/.test(label) ? ["рф", "онлайн"] : ["ru", "online"];
  return [
    { domain: `${label}.${zone}`, buyable: true, price: 390, renew: 1190 },
    { domain: `${label}-${suffix}.${zone}`, buyable: true, price: 290, renew: 990 },
    { domain: `${label}24.${zone}`, buyable: false, price: null, renew: 0, note: "занят" },
  ];
}

/** A paid order waits for the registrar, which then takes a while to register the domain. */
async function register(service: Service, site: Site, domain: string): Promise<void> {
  sitesOf(service).update(site, { order: { status: "paid", domain } });
  await service.clock.step("site.payment", 3000);
  sitesOf(service).update(site, { order: { status: "registering", domain } });
  await service.clock.step("site.registration", 15_000);
  sitesOf(service).update(site, { order: { status: "registered", domain } });
  addHost(service, site, "bought", domain);
}

/** Opening an order's payment page pays for it. */
export function domainRoutes(service: Service): void {
  const { app, accounts, store } = service;
  const payments = store.collection<{ id: string; siteId: string; domain: string }>("site-payments");

  app.get("/api/sites/domains", (c) => {
    accounts.require(c);
    return c.json({ offers: offersFor(c.req.query("q") ?? "") });
  });

  app.post("/api/sites/domains", async (c) => {
    accounts.require(c);
    const { siteId, domain, registrant } = await readJson(c, {
      siteId: is.string,
      domain: is.string,
      consent: is.oneOf(true),
      registrant: is.record,
    });
    ownSite(service, c, siteId);
    const { kind } = checked(registrant, { kind: is.oneOf("person", "org") });
    if (!REGISTRANTS[kind].every((key) => registrant[key])) refuse(400, "Заполните все данные администратора");
    return c.json({ url: `${service.siteOrigin}/domain-payments/${payments.add({ siteId, domain }).id}` });
  });

  app.get("/domain-payments/:id", (c) => {
    const payment = payments.get(c.req.param("id")) ?? refuse(404, "Счёт не найден или уже оплачен");
    payments.remove(payment);
    void register(service, sitesOf(service).get(payment.siteId) ?? refuse(404, "Сайт не найден"), payment.domain);
    return c.text(`Это заглушка оплаты: домен ${payment.domain} считается оплаченным.`);
  });
}
