// Runs inside the preview while the user edits the page by hand. It is injected as text.
(() => {
  document.body.setAttribute("data-ve-on", "");

  const tags = (list) => new Set(list.split(" "));
  const NOT_TEXT = tags(
    "HTML BODY SCRIPT STYLE IMG INPUT TEXTAREA SELECT IFRAME VIDEO FORM UL OL TABLE TR TBODY THEAD",
  );
  const INLINE = tags("A SPAN STRONG B EM I SMALL BR SUP SUB MARK U S CODE ABBR TIME LABEL Q DEL INS");
  const MULTILINE = tags("P LI DIV BLOCKQUOTE TD DD");

  document.head.appendChild(document.createElement("style")).textContent = `
    .ve-h { outline: 2px dashed #7C3AED !important; outline-offset: 2px !important; cursor: text !important; }
    img.ve-h { cursor: pointer !important; }
    .ve-on {
      outline: 2px solid #7C3AED !important; outline-offset: 2px !important;
      background-image: linear-gradient(rgba(124,58,237,.06), rgba(124,58,237,.06));
      -webkit-user-select: text !important; user-select: text !important;
    }`;

  const editor = window.parent;
  const post = (message) => editor.postMessage(message, "*");
  const indexOf = (element) => Number(element.getAttribute("data-ve"));
  const byIndex = (index) => document.querySelector(`[data-ve="${Number(index)}"]`);

  let hovered = null;
  let edited = null;
  let htmlBefore = "";

  const isText = (element) =>
    element.hasAttribute("data-ve") &&
    !NOT_TEXT.has(element.tagName) &&
    !(element instanceof SVGElement) &&
    element.textContent.trim() !== "" &&
    [...element.querySelectorAll("*")].every(({ tagName }) => INLINE.has(tagName));

  function targetOf({ target }) {
    if (!(target instanceof Element)) return null;
    if (target.matches("img[data-ve]")) return target;
    for (let element = target; element && element !== document.body; element = element.parentElement) {
      if (isText(element)) return element;
    }
    return null;
  }

  function unmark(element) {
    element.removeAttribute("contenteditable");
    element.removeAttribute("spellcheck");
    element.classList.remove("ve-h", "ve-on");
    if (element.getAttribute("class") === "") element.removeAttribute("class");
  }

  function cleanHtml(element) {
    const copy = element.cloneNode(true);
    copy.querySelectorAll("*").forEach(unmark);
    return copy.innerHTML;
  }

  function finishEdit() {
    const element = edited;
    if (!element) return;
    edited = null;
    unmark(element);
    const html = cleanHtml(element);
    if (html !== htmlBefore) post({ ve: "text", i: indexOf(element), html });
  }

  function beginEdit(element, { clientX, clientY }) {
    finishEdit();
    edited = element;
    htmlBefore = cleanHtml(element);
    element.classList.remove("ve-h");
    element.classList.add("ve-on");
    element.setAttribute("contenteditable", "true");
    element.setAttribute("spellcheck", "true");
    element.focus({ preventScroll: true });
    // The press came before the element could be edited, so it placed no caret in a link or a button.
    const caret = document.caretRangeFromPoint?.(clientX, clientY);
    if (caret && element.contains(caret.startContainer))
      getSelection().collapse(caret.startContainer, caret.startOffset);
  }

  function describePicture(picture) {
    const { width, height } = picture.getBoundingClientRect();
    const attribute = (name) => picture.getAttribute(name) ?? "";
    return {
      kind: "img",
      i: indexOf(picture),
      src: attribute("src"),
      alt: attribute("alt"),
      gen: attribute("data-gen") || attribute("data-gen-done"),
      ratio: attribute("data-ratio"),
      w: Math.round(width),
      h: Math.round(height),
    };
  }

  function describeText(element) {
    const link = element.closest("a[data-ve]");
    const href = link?.getAttribute("href") ?? null;
    return { kind: "text", i: indexOf(element), tag: element.tagName, link: link && indexOf(link), href };
  }

  function hover(event) {
    hovered?.classList.remove("ve-h");
    hovered = event.type === "mouseover" ? targetOf(event) : null;
    if (hovered !== edited) hovered?.classList.add("ve-h");
  }

  function select(event) {
    event.preventDefault();
    const target = targetOf(event);
    if (!target || target.tagName === "IMG") {
      finishEdit();
      post({ ve: "sel", ...(target ? describePicture(target) : { kind: null }) });
      return;
    }
    if (target !== edited) beginEdit(target, event);
    post({ ve: "sel", ...describeText(target) });
  }

  function pressKey(event) {
    if (!edited || event.isComposing) return;
    const isEnter = event.key === "Enter";
    if (event.key === "Escape" || (isEnter && !event.shiftKey && !MULTILINE.has(edited.tagName))) {
      event.preventDefault();
      edited.blur();
      finishEdit();
    } else if (isEnter) {
      // Left to itself the engine starts a new block.
      event.preventDefault();
      document.execCommand("insertLineBreak");
    } else if (event.key === " " && edited.closest("button, summary")) {
      // Here a space would press the control.
      event.preventDefault();
      document.execCommand("insertText", false, " ");
    }
  }

  function pastePlainText(event) {
    if (!edited) return;
    event.preventDefault();
    event.clipboardData
      .getData("text/plain")
      .split(/\r?\n/)
      .forEach((line, number) => {
        if (number > 0) document.execCommand("insertLineBreak");
        if (line) document.execCommand("insertText", false, line);
      });
  }

  function obey({ source, data }) {
    // A frame of a third party inside the site, such as a map, can post here too.
    if (source !== editor || !data) return;
    if (data.veBlur) finishEdit();
    if (data.veHide !== undefined) byIndex(data.veHide)?.style.setProperty("display", "none", "important");
    if (data.veHref !== undefined) byIndex(data.veHref)?.setAttribute("href", data.href);
    if (data.veSrc !== undefined) {
      byIndex(data.veSrc)?.setAttribute("src", data.url);
      byIndex(data.veSrc)?.removeAttribute("srcset");
    }
  }

  window.addEventListener("mouseover", hover, true);
  window.addEventListener("mouseout", hover, true);
  window.addEventListener("click", select, true);
  window.addEventListener("keydown", pressKey, true);
  window.addEventListener("paste", pastePlainText, true);
  window.addEventListener("focusout", ({ target }) => target === edited && finishEdit(), true);
  window.addEventListener("message", obey);
})();
