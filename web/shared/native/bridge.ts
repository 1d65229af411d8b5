/**
 * What the native side injects into the top frame of the application's own pages, before any script of theirs runs.
 * It keeps the view's secret to itself. Failed calls reject with an `Error` that carries the command's error text.
 */
export interface Bridge {
  /** The service's two origins, without a trailing slash. A development build points them at the stand-in. */
  readonly service: { readonly appOrigin: string; readonly siteOrigin: string; readonly pythonOrigin?: string };
  /** An argument with an `onmessage` member is a channel: it hears the command's messages, in order, until the reply. */
  invoke(command: string, args: object): Promise<unknown>;
  /** For commands that take or answer bytes, which are far too slow in a message. Resolves with the reply as a body. */
  invokeWithBytes(command: string, args: object, body?: BufferSource): Promise<Response>;
  /** Resolves, once the native side knows of the listener, with the function that removes it. */
  listen(event: string, listener: (payload: unknown) => void): Promise<() => void>;
}

declare global {
  interface Window {
    __qorn?: Bridge;
  }
}

export function bridge(): Bridge {
  if (!window.__qorn) throw new Error("the native side is not available outside the application");
  return window.__qorn;
}
