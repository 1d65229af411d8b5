// Pages decide once, on loading, whether they run in the application. A test of that side begins with
// `import "@/shared/testing/inApp";`, above its other imports. Without it the pages see an ordinary browser.
import { beforeEach, vi } from "vitest";
import { fakeBridge } from "./bridge";

// Requests skip the bridge, so that `fakeService` answers them on both sides.
vi.mock("@/shared/native/http", () => ({ fetch: (url: string, options: RequestInit) => fetch(url, options) }));

fakeBridge();
beforeEach(() => void fakeBridge());
