import { bridge } from "./bridge";

/** Passed to a long command as `onProgress`. */
export class Channel<Message> {
  onmessage: (message: Message) => void;

  constructor(onmessage: (message: Message) => void = () => {}) {
    this.onmessage = onmessage;
  }
}

export async function invoke<Reply = null>(command: string, args: object = {}): Promise<Reply> {
  return (await bridge().invoke(command, args)) as Reply;
}

export async function sendBytes<Reply = null>(command: string, args: object, body: BufferSource): Promise<Reply> {
  const reply = await bridge().invokeWithBytes(command, args, body);
  return reply.json();
}

export async function receiveBytes(command: string, args: object): Promise<Uint8Array<ArrayBuffer>> {
  const reply = await bridge().invokeWithBytes(command, args);
  return new Uint8Array(await reply.arrayBuffer());
}
