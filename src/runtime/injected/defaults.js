// What makes a page behave as part of a desktop application. It follows bridge.js, in the same function.

const OPENER_PROTOCOLS = ["http:", "https:", "mailto:", "tel:"];

window.addEventListener("click", (event) => {
  if (event.defaultPrevented || event.button !== 0) return;
  if (event.metaKey || event.altKey) return;
  const link = event.composedPath().find((node) => node instanceof HTMLAnchorElement);
  if (!link || !OPENER_PROTOCOLS.includes(link.protocol)) return;
  if (link.target !== "_blank" && !event.ctrlKey && !event.shiftKey) return;
  event.preventDefault();
  void invoke("plugin:opener|open_url", { url: link.href });
});

// Only the marked element itself drags: the controls inside it keep working.
window.addEventListener("mousedown", (event) => {
  if (event.button !== 0) return;
  if (!event.target.hasAttribute?.("data-drag-region")) return;
  event.preventDefault();
  void invoke(event.detail === 2 ? "plugin:window|internal_toggle_maximize" : "plugin:window|start_dragging");
});

window.Notification = class Notification extends EventTarget {
  static permission = "granted";

  static async requestPermission() {
    return Notification.permission;
  }

  constructor(title, { body = "" } = {}) {
    super();
    this.title = String(title);
    this.body = String(body);
    void invoke("plugin:notification|notify", { title: this.title, body: this.body });
  }
};

function showMessage(text, cancel) {
  return invoke("plugin:dialog|message", { title: setup.name, text: String(text), kind: "info", ok: "ОК", cancel });
}

window.alert = (text = "") => void showMessage(text);
// Unlike a browser's, it answers with a promise.
window.confirm = (text = "") => showMessage(text, "Отмена");
