import "@/shared/styles/index.css";
import { startPage } from "@/shared/ui";
import { AppRoot } from "../root/AppRoot";

startPage("окно", <AppRoot />);
