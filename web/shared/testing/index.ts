// Stand-ins for what surrounds a page, for its tests. Each is undone when the test ends.
export { type FakeBridge, fakeBridge } from "./bridge";
export { collectEvents } from "./events";
export { fakeMicrophone } from "./microphone";
export { expectBackOnceOnline } from "./reconnect";
export { aChat, aMessage } from "./records";
export {
  type FakeService,
  fakeService,
  reply,
  type SentRequest,
} from "./service";
export { fakeStream, streamOf } from "./stream";
