import { IconChat, IconGlobe, IconPencil, IconSparkle } from "@/shared/icons";

const features = (domain?: string) => [
  {
    Icon: IconPencil,
    title: "Данные бизнеса",
    text: "Телефон, адрес, часы работы, услуги и цены - в одной панели. Поменяли там - обновилось на всех страницах.",
  },
  {
    Icon: IconChat,
    title: "Заявки в Telegram",
    text: "Формы на сайте работают сразу: заявки хранятся во вкладке «Заявки» и приходят в Telegram, когда подключите бота.",
  },
  {
    Icon: IconGlobe,
    title: "Свой домен",
    text: `Бесплатный адрес${domain ? ` на ${domain}` : ""} с HTTPS при публикации, свой домен - в пару кликов.`,
  },
  {
    Icon: IconSparkle,
    title: "Правки словами и на странице",
    text: "«Сделай теплее», «добавь отзывы» - или кликните по тексту в предпросмотре и поправьте сами.",
  },
];

export function BuilderFeatures({ domain }: { domain?: string }) {
  return (
    <aside>
      <h2>Что умеет конструктор</h2>
      <ul className="shx-can">
        {features(domain).map(({ Icon, title, text }) => (
          <li key={title}>
            <i>
              <Icon size={14} />
            </i>
            <div>
              <b>{title}</b>
              <p>{text}</p>
            </div>
          </li>
        ))}
      </ul>
    </aside>
  );
}
