import { useRef } from "react";
import { IconBot, IconGlobe } from "@/shared/icons";
import { Button } from "@/shared/ui";
import { showBrowser, type TabList } from "../browser";
import { useTabPlacement } from "./useTabPlacement";

/** The place that the active tab is laid over, and what is said there while there is none. */
export function ViewArea({ list, withAgent }: { list: TabList; withAgent: boolean }) {
  const view = useRef<HTMLDivElement>(null);
  useTabPlacement(view);
  const intro = withAgent ? <AgentIntro /> : <BrowserIntro />;

  return (
    <div ref={view} className="ab-view">
      {list.windowed ? <WindowNotice /> : list.tabs.length === 0 && intro}
    </div>
  );
}

function WindowNotice() {
  return (
    <div className="ab-empty">
      <p>Браузер открыт отдельным окном.</p>
      <Button onClick={showBrowser}>Показать окно</Button>
    </div>
  );
}

function AgentIntro() {
  return (
    <div className="ab-empty">
      <IconBot size={28} />
      <p>
        Опишите задачу в поле ввода - агент откроет сайты здесь, прочитает страницы, нажмёт и заполнит нужное. Всё
        видно, и его можно остановить.
      </p>
      <ul>
        <li>Оплату, отправку форм и сообщений агент делает только после вашего подтверждения.</li>
        <li>Пароли, коды и данные карт агент не вводит - для этого «Взять управление».</li>
        <li>Банки, госуслуги, налоговая и платёжные сервисы - только просмотр.</li>
      </ul>
    </div>
  );
}

function BrowserIntro() {
  return (
    <div className="ab-empty">
      <IconGlobe size={28} />
      <p>
        Введите адрес или запрос в строке сверху. Сайты открываются в отдельном хранилище - входы и cookie не
        смешиваются с приложением. Агент (кнопка «Агент» у поля ввода) работает с открытой вкладкой.
      </p>
    </div>
  );
}
