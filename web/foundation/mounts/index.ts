// Where the features meet the root. Each `*.mount.tsx` in this folder exports a `mount` that turns the root's
// navigation into the props of one feature's screens:
//
//     const SitesView = lazy(async () => ({ default: (await import("@/sites")).SitesView }));
//
//     export const mount: Mount = {
//       screens: {
//         sites: ({ view, nav, onCreated }) => <SitesView chatId={view.id} onOpen={nav.openSite} onCreated={onCreated} />,
//       },
//     };
import type { Mount, Screens, Slots } from "./types";

const mounts = Object.values(import.meta.glob<Mount>("./*.mount.tsx", { eager: true, import: "mount" }));

export const SCREENS: Screens = Object.assign({}, ...mounts.map((mount) => mount.screens));
export const SLOTS: Slots = Object.assign({}, ...mounts.map((mount) => mount.slots));
