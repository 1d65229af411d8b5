import "@/shared/styles/index.css";
import { markPlatform } from "@/shared/desktop";
import { startPage } from "@/shared/ui";
import { AppRoot } from "../root/AppRoot";

markPlatform();
startPage("окно", <AppRoot />);
