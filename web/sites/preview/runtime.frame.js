// Runs inside the preview, among the site's own scripts, and keeps the user inside the editor. It is injected as text.
(() => {
  window.__qornPreview = 1;

  const SCROLL_REPORT_MS = 150;
  const THANKS = "Спасибо! Заявка отправлена, скоро свяжемся с вами.";

  const { page, scroll } = document.currentScript.dataset;
  const editor = window.parent;
  const post = (message) => editor.postMessage(message, "*");
  const isEditing = () => document.body.hasAttribute("data-ve-on");

  function decoded(text) {
    try {
      return decodeURIComponent(text);
    } catch {
      return text;
    }
  }

  function scrollToAnchor(name) {
    const anchor = document.getElementById(name) ?? document.getElementsByName(name)[0];
    anchor?.scrollIntoView({ behavior: "smooth", block: "start" });
  }

  /** The file that a link inside the site leads to. */
  function pathOf(href) {
    const path = decoded(new URL(href, `https://site.invalid/${page}`).pathname.slice(1));
    if (path === "" || path.endsWith("/")) return `${path}index.html`;
    return /\.[a-z0-9]+$/i.test(path) ? path : `${path}.html`;
  }

  function followLink(event) {
    const href = event.target.closest?.("a[href]")?.getAttribute("href").trim();
    if (href === undefined || isEditing() || /^javascript:/i.test(href)) return;
    event.preventDefault();
    if (href === "" || href === "#") return;
    if (href.startsWith("#")) scrollToAnchor(decoded(href.slice(1)));
    else if (/^(https?:|mailto:|tel:|\/\/)/i.test(href)) post({ qornOpen: href.replace(/^\/\//, "https://") });
    else if (!/^[a-z][a-z0-9+.-]*:/i.test(href) && /\.html?$/i.test(pathOf(href))) post({ qornPage: pathOf(href) });
  }

  function keepForm(event) {
    event.preventDefault();
    event.stopImmediatePropagation();
    post({ qornLead: 1 });
    if (isEditing()) return;
    const thanks = document.createElement("p");
    thanks.style.cssText = "padding:16px 0;font-weight:600";
    thanks.textContent = event.target.getAttribute("data-success") || THANKS;
    event.target.replaceChildren(thanks);
  }

  function inHead(tag, id) {
    return document.getElementById(id) ?? document.head.appendChild(Object.assign(document.createElement(tag), { id }));
  }

  function showLook({ source, data }) {
    // A frame of a third party inside the site, such as a map, can post here too.
    if (source !== editor || data?.qornVars === undefined) return;
    inHead("style", "qorn-vars").textContent = data.qornVars || "";
    if (data.font) Object.assign(inHead("link", "qorn-font"), { rel: "stylesheet", href: data.font });
    else document.getElementById("qorn-font")?.remove();
  }

  let scrollTimer;
  function reportScroll() {
    clearTimeout(scrollTimer);
    scrollTimer = setTimeout(() => post({ qornScroll: window.scrollY }), SCROLL_REPORT_MS);
  }

  window.addEventListener("click", followLink, true);
  window.addEventListener("submit", keepForm, true);
  window.addEventListener("message", showLook);
  window.addEventListener("scroll", reportScroll, { passive: true });
  if (Number(scroll) > 0) {
    window.addEventListener("load", () => window.scrollTo({ left: 0, top: Number(scroll), behavior: "instant" }));
  }
})();
