import { bridge } from "./bridge";
import { invoke } from "./core";

export type Unlisten = () => void;

export async function listen<Payload>(event: string, listener: (payload: Payload) => void): Promise<Unlisten> {
  return bridge().listen(event, (payload) => listener(payload as Payload));
}

/** Reaches every page of the application, this one included. */
export const emit = (event: string, payload: unknown = null) => invoke("plugin:event|emit", { event, payload });
