import "@/shared/styles/index.css";
import { startPage } from "@/shared/ui";
import { AppRoot } from "../root/AppRoot";
import { restoreSession } from "../root/session";

// Begun before the page mounts: the token and the cache are read while the first frame is made.
const restored = restoreSession();
startPage("окно", <AppRoot restored={restored} />);
