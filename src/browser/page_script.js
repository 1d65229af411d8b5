// The agent's hands and eyes in a visited page. script_call.cpp runs this text in a block, in a script world that the
// page cannot reach, and takes the value of its last statement. The block gives it:
//
//   op    the operation
//   a     its arguments
//   ATTR  the attribute that holds element numbers, which are all that is kept between calls
//   HOST  the host on which the operation was allowed, or null for any

const INTERACTIVE = [
  "a[href]",
  "button",
  "input:not([type=hidden])",
  "textarea",
  "select",
  "summary",
  "[role=button]",
  "[role=link]",
  "[role=checkbox]",
  "[role=radio]",
  "[role=tab]",
  "[role=menuitem]",
  "[role=option]",
  "[role=switch]",
  "[role=combobox]",
  "[role=textbox]",
  '[contenteditable=""]',
  "[contenteditable=true]",
  "[onclick]",
].join(",");
const MAX_ELEMENTS = 250;
const SECRET_AUTOCOMPLETE = /^cc-|one-time-code|current-password|new-password/;
const SECRET_WORDS =
  /(парол|password|passwd|cvv|cvc|card.?num|cardnumber|номер карты|pin-?code|пин|otp|код из смс|sms.?code)/;

/**
 * The built-in members of a document or a form. Markup shadows them even in this world: with `<input name="submit">`,
 * `form.submit` is that field.
 */
function builtIn(node) {
  return new Proxy(Object.getPrototypeOf(node), {
    get(prototype, name) {
      const member = Reflect.get(prototype, name, node);
      return typeof member === "function" ? member.bind(node) : member;
    },
  });
}

const doc = builtIn(document);
const given = (value) => value !== undefined && value !== null && value !== "";
const clean = (text, length) =>
  String(text ?? "")
    .replace(/\s+/g, " ")
    .trim()
    .slice(0, length || 80);

// Describing elements

const tagOf = (el) => builtIn(el).localName;
const typeOf = (el) => (typeof el.type === "string" ? el.type.toLowerCase() : "");
const formOf = (el) => (el.form instanceof HTMLFormElement ? el.form : el.closest("form"));
const hrefOf = (el) => (typeof el.href === "string" ? el.href : "");
const isTextControl = (el) => el instanceof HTMLInputElement || el instanceof HTMLTextAreaElement;

function centreOf(el) {
  const box = el.getBoundingClientRect();
  return { x: box.left + box.width / 2, y: box.top + box.height / 2 };
}

function inView(el) {
  const box = el.getBoundingClientRect();
  return box.bottom > 0 && box.top < innerHeight;
}

function visible(el) {
  const box = el.getBoundingClientRect();
  if (box.width < 1 || box.height < 1) return false;
  const style = getComputedStyle(el);
  return style.visibility !== "hidden" && style.display !== "none" && Number(style.opacity) !== 0;
}

function secret(el) {
  const autocomplete = String(el.autocomplete || el.getAttribute("autocomplete") || "");
  const names = ["name", "id", "placeholder", "aria-label", "data-testid"].map((name) => el.getAttribute(name) ?? "");
  return (
    typeOf(el) === "password" ||
    SECRET_AUTOCOMPLETE.test(autocomplete.toLowerCase()) ||
    SECRET_WORDS.test(names.join(" ").toLowerCase())
  );
}

function label(el) {
  const id = el.getAttribute("id");
  return (
    clean(el.getAttribute("aria-label")) ||
    clean(el.getAttribute("title")) ||
    clean(id && doc.querySelector(`label[for="${CSS.escape(id)}"]`)?.innerText) ||
    clean(el.labels?.[0]?.innerText) ||
    clean(el.innerText) ||
    clean(el.getAttribute("placeholder")) ||
    clean(el.getAttribute("alt")) ||
    clean(el.getAttribute("name")) ||
    clean(el.matches("input[type=submit], input[type=button]") ? el.value : "") ||
    clean(el.querySelector("img[alt]")?.alt)
  );
}

/** A click also presses the button around the element, and the control of a label around it. */
function submits(el) {
  return [el.closest("button, input"), el.closest("label")?.control].some(
    (control) => control && ["submit", "image"].includes(typeOf(control)),
  );
}

function info(el) {
  const form = formOf(el);
  const { x, y } = centreOf(el);
  return {
    tag: tagOf(el),
    type: typeOf(el),
    role: el.getAttribute("role") ?? "",
    text: label(el),
    href: hrefOf(el),
    inForm: form !== null,
    formAction: (form && builtIn(form).getAttribute("action")) ?? "",
    submit: submits(el),
    secret: secret(el),
    editable: el.matches("input, textarea, select") || el.isContentEditable === true,
    x: Math.round(x),
    y: Math.round(y),
  };
}

function kind(el) {
  const [tag, type, role] = [tagOf(el), typeOf(el), el.getAttribute("role")];
  if (tag === "a") return "ссылка";
  if (tag === "button" || role === "button" || type === "submit" || type === "button") return "кнопка";
  if (tag === "select") return "список";
  if (tag === "textarea" || el.isContentEditable) return "поле";
  if (tag !== "input") return role || tag;
  if (type === "checkbox") return "флажок";
  if (type === "radio") return "переключатель";
  return type === "text" || type === "" ? "поле" : `поле ${type}`;
}

function valueNote(el) {
  if (tagOf(el) === "a" && hrefOf(el)) return ` -> ${clean(hrefOf(el).replace(/^https?:\/\/(www\.)?/, ""), 90)}`;
  if (el instanceof HTMLSelectElement && el.selectedOptions[0]) return ` = "${clean(el.selectedOptions[0].text, 60)}"`;
  if (!isTextControl(el) || ["checkbox", "radio"].includes(typeOf(el))) return "";
  if (secret(el)) return " (пароль/карта - вводит только человек)";
  return el.value ? ` = "${clean(el.value, 60)}"` : "";
}

function line(el, number) {
  return [
    `[${number}] ${kind(el)} "${label(el)}"`,
    valueNote(el),
    el.checked ? " (отмечено)" : "",
    el.disabled ? " (недоступно)" : "",
    inView(el) ? "" : " (ниже/выше экрана)",
  ].join("");
}

// Finding elements

function byId(id) {
  const digits = String(id).replace(/\D/g, "");
  const el = digits && doc.querySelector(`[${ATTR}="${digits}"]`);
  if (!el) throw new Error(`Элемент [${id}] не найден - страница изменилась. Прочитай её заново (browser_read)`);
  return el;
}

function target() {
  if (given(a.target)) return byId(a.target);
  if (typeof a.x !== "number" || typeof a.y !== "number")
    throw new Error("Укажи номер элемента (target) или координаты x и y");
  const el = doc.elementFromPoint(a.x, a.y);
  if (!el) throw new Error("В этой точке нет элемента");
  return el;
}

// Looking

function state() {
  return {
    url: location.href,
    title: doc.title,
    readyState: doc.readyState,
    vw: innerWidth,
    vh: innerHeight,
    scrollY: Math.round(scrollY),
    height: doc.documentElement?.scrollHeight ?? 0,
  };
}

function has() {
  return { ...state(), found: doc.body?.innerText.includes(String(a.text ?? "")) ?? false };
}

function pageText() {
  const text = (doc.body?.innerText ?? "")
    .replace(/[ \t]+/g, " ")
    .replace(/\n\s*\n/g, "\n")
    .trim();
  const max = Math.min(Math.max(Number(a.maxChars) || 12000, 1000), 30000);
  return text.length > max ? `${text.slice(0, max)}\n…(текст страницы обрезан, всего ${text.length} знаков)` : text;
}

function read() {
  for (const el of doc.querySelectorAll(`[${ATTR}]`)) el.removeAttribute(ATTR);
  const shown = [...doc.querySelectorAll(INTERACTIVE)].filter(visible);
  const listed = [...shown.filter(inView), ...shown.filter((el) => !inView(el))].slice(0, MAX_ELEMENTS);
  const result = {
    ...state(),
    text: pageText(),
    elements: listed.map((el, index) => line(el, index + 1)).join("\n"),
    count: listed.length,
  };
  // After all measuring, so that the page is laid out only once.
  for (const [index, el] of listed.entries()) el.setAttribute(ATTR, index + 1);
  return result;
}

/** A point often hits the icon or the text inside a control, and it is the control that the user is asked about. */
function inspect() {
  const el = target();
  if (given(a.target)) return info(el);
  // The click itself goes to what was hit, which may be the label of a submit button.
  return { ...info(el.closest(INTERACTIVE) ?? el), submit: submits(el) };
}

// Moving

function back() {
  history.back();
  return { back: true };
}

function scroll() {
  const area = given(a.target) ? byId(a.target) : null;
  const scroller = area ?? window;
  const amount = Number(a.amount) || 0.8;
  const distance = amount <= 5 ? amount * (area ? area.clientHeight : innerHeight) : amount;
  // A page's own smooth scrolling would still be on its way when the state is read.
  const behavior = "instant";
  if (a.direction === "top") scroller.scrollTo({ top: 0, behavior });
  else if (a.direction === "bottom") scroller.scrollTo({ top: (area ?? doc.documentElement).scrollHeight, behavior });
  else scroller.scrollBy({ top: a.direction === "up" ? -distance : distance, behavior });
  return state();
}

// Acting

function click() {
  const el = target();
  if (given(a.target)) el.scrollIntoView({ block: "center", inline: "center", behavior: "instant" });
  const { x, y } = given(a.target) ? centreOf(el) : a;
  const clicked = label(el) || tagOf(el);
  const init = { bubbles: true, cancelable: true, view: window, clientX: x, clientY: y, button: 0 };
  const pointer = (name) =>
    typeof PointerEvent === "function" &&
    el.dispatchEvent(new PointerEvent(name, { ...init, pointerId: 1, pointerType: "mouse", isPrimary: true }));
  pointer("pointerdown");
  el.dispatchEvent(new MouseEvent("mousedown", init));
  el.focus?.({ preventScroll: true });
  pointer("pointerup");
  el.dispatchEvent(new MouseEvent("mouseup", init));
  // The element's own click() would place the click at the viewport's corner, where a map or a canvas reads it. Like
  // click(), it leaves a disabled control alone; the event's default action follows a link or submits a form.
  if (!el.matches(":disabled")) el.dispatchEvent(new MouseEvent("click", { ...init, detail: 1 }));
  return { clicked };
}

/** Through the class's own setter: frameworks wrap the element's, and ignore a change that went through theirs. */
function setValue(el, value) {
  const kind = [HTMLInputElement, HTMLTextAreaElement, HTMLSelectElement].find((each) => el instanceof each);
  Object.getOwnPropertyDescriptor(kind.prototype, "value").set.call(el, value);
  for (const name of ["input", "change"]) el.dispatchEvent(new Event(name, { bubbles: true }));
}

function findOption(list, text) {
  const options = [...list.options];
  const wanted = text.toLowerCase();
  const option =
    options.find((each) => each.text.trim().toLowerCase() === wanted.trim() || each.value === text) ??
    options.find((each) => each.text.toLowerCase().includes(wanted));
  if (!option) throw new Error(`В списке нет варианта «${text}»`);
  return option;
}

function insertText(el, text) {
  getSelection().selectAllChildren(el);
  if (a.append) getSelection().collapseToEnd();
  doc.execCommand("insertText", false, text);
}

function pressEnter(el) {
  const init = { key: "Enter", code: "Enter", keyCode: 13, which: 13, bubbles: true, cancelable: true };
  const [unhandled] = ["keydown", "keypress", "keyup"].map((name) => el.dispatchEvent(new KeyboardEvent(name, init)));
  const form = formOf(el);
  if (!unhandled || !form) return;
  // As a submit button would: the form's own handlers and checks run first.
  const own = builtIn(form);
  if (typeof own.requestSubmit === "function") own.requestSubmit();
  else own.submit();
}

function refuseSecret(el) {
  if (secret(el))
    throw new Error(
      "Это поле для пароля, кода или данных карты - агент его не заполняет. Попроси человека ввести самому: «Взять управление»",
    );
}

/** The value of a button is its caption: renamed, "Оплатить" could be clicked without a question. */
const takesText = (el) => isTextControl(el) && !["button", "submit", "reset", "image"].includes(typeOf(el));

function type() {
  const el = target();
  refuseSecret(el);
  el.scrollIntoView({ block: "center", behavior: "instant" });
  el.focus?.();
  // Some fields turn into a password field only when they get the focus.
  refuseSecret(el);
  const text = String(a.text ?? "");
  if (el instanceof HTMLSelectElement) setValue(el, findOption(el, text).value);
  else if (takesText(el)) setValue(el, a.append ? el.value + text : text);
  else if (el.isContentEditable) insertText(el, text);
  else throw new Error("В этот элемент нельзя ввести текст");
  if (a.submit) pressEnter(el);
  return { typed: text.length, submitted: Boolean(a.submit) };
}

function run() {
  const operations = { state, has, back, read, inspect, click, type, scroll };
  try {
    if (!Object.hasOwn(operations, op)) throw new Error(`Нет действия ${op}`);
    if (HOST !== null && HOST !== location.hostname)
      throw new Error("Страница изменилась. Прочитай её заново (browser_read)");
    return { ok: true, v: operations[op]() };
  } catch (error) {
    return { ok: false, error: error?.message || String(error) };
  }
}

// Cutting a text can leave half of an emoji, which no JSON reader on the other side accepts.
JSON.stringify(run(), (_, value) => (typeof value === "string" ? value.toWellFormed() : value));
