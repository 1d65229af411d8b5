import { expect, test, vi } from "vitest";
import { fakeService } from "@/shared/testing";
import { openRemoteFile, saveFile, saveUrlAs } from ".";

test("a browser saves and opens remote files by itself, and the page fetches nothing", async () => {
  const service = fakeService();
  const clicked: [string | null, string][] = [];
  vi.spyOn(HTMLAnchorElement.prototype, "click").mockImplementation(function (this: HTMLAnchorElement) {
    clicked.push([this.getAttribute("href"), this.download]);
  });
  const opened = vi.spyOn(window, "open").mockReturnValue(null);
  const picture = "https://service.test/api/media/1/a.png";

  expect(await saveUrlAs(picture, "a.png")).toBe(true);
  expect(await saveFile("/api/media/2/b.mp4", "b.mp4")).toBe(true);
  await openRemoteFile(picture, "a.png");

  expect(clicked).toEqual([
    [picture, "a.png"],
    ["/api/media/2/b.mp4", "b.mp4"],
  ]);
  expect(opened).toHaveBeenCalledWith(picture, "_blank", "noopener");
  expect(service.sent()).toEqual([]);
});
