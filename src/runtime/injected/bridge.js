// The page's end of the bridge: `Bridge` of web/shared/native/bridge.ts. It runs in the top frame before any script of
// the page, in a function that bridge.cpp gives `setup`.
//
// The secret is only ever passed to the two functions taken here, in a string or in objects without a prototype, so
// nothing that a page replaces or adds to a prototype later gets to see it.
const { bridge: handler } = window.webkit.messageHandlers;
const post = handler.postMessage.bind(handler);
const request = window.fetch.bind(window);

const calls = new Map();
const channels = new Map();
const listeners = new Map();

// A random start keeps a late reply to the previous document from passing for one to this.
let lastId = Math.floor(Math.random() * 2 ** 48);

/** JSON writes half a surrogate pair, as in a text cut inside an emoji, as an escape that is not valid Unicode. */
function encodeCall(command, args) {
  return JSON.stringify([command, args]).replace(/\\\\|(\\ud[89a-f]..)/g, (match, half) => (half ? "\ufffd" : match));
}

/** A header holds nothing but ASCII. */
function escapeForHeader(json) {
  return json.replace(/[^ -~]/g, (unit) => `\\u${unit.charCodeAt(0).toString(16).padStart(4, "0")}`);
}

function invoke(command, args = {}) {
  return new Promise((resolve, reject) => {
    const sent = { ...args };
    const ownChannels = new Map();
    for (const [key, value] of Object.entries(sent)) {
      if (typeof value?.onmessage !== "function") continue;
      sent[key] = { channel: ++lastId };
      ownChannels.set(lastId, value);
    }
    const id = String(++lastId);
    post(`${setup.secret} ${id} ${encodeCall(command, sent)}`);
    calls.set(id, { resolve, reject, ownChannels });
    for (const [key, channel] of ownChannels) channels.set(key, channel);
  });
}

async function invokeWithBytes(command, args = {}, body = undefined) {
  // See `read_body` in platform/web.h.
  if (body && !(body instanceof ArrayBuffer || ArrayBuffer.isView(body))) throw new TypeError("the body must be bytes");
  const response = await request(setup.endpoint, {
    __proto__: null,
    method: "POST",
    headers: { __proto__: null, "Qorn-Secret": setup.secret, "Qorn-Call": escapeForHeader(encodeCall(command, args)) },
    body,
  });
  if (!response.ok) throw new Error(await response.text());
  return response;
}

async function listen(event, listener) {
  // An entry of its own, so that one function can listen twice.
  const entry = { listener };
  const entries = listeners.get(event) ?? new Set();
  listeners.set(event, entries.add(entry));
  await invoke("plugin:event|listen", { event });
  return () => {
    if (entries.delete(entry) && entries.size === 0) void invoke("plugin:event|unlisten", { event });
  };
}

function settle({ reply, value, error }) {
  const call = calls.get(reply);
  if (!call) return;
  calls.delete(reply);
  for (const key of call.ownChannels.keys()) channels.delete(key);
  if (error === undefined) call.resolve(value);
  else call.reject(new Error(error));
}

function announce({ event, payload }) {
  const entries = listeners.get(event) ?? new Set();
  for (const entry of [...entries]) {
    try {
      if (entries.has(entry)) entry.listener(payload);
    } catch (error) {
      reportError(error);
    }
  }
}

function receive(text) {
  const message = JSON.parse(text);
  if ("reply" in message) settle(message);
  else if ("event" in message) announce(message);
  else channels.get(message.channel)?.onmessage(message.message);
}

Object.defineProperty(window, "__qorn", {
  value: Object.freeze({
    service: Object.freeze({
      appOrigin: setup.appOrigin,
      siteOrigin: setup.siteOrigin,
      pythonOrigin: setup.pythonOrigin,
    }),
    invoke,
    invokeWithBytes,
    listen,
    receive,
  }),
});
