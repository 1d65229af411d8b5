import "@/shared/styles/index.css";
import { startPage } from "@/shared/ui";

const isPill = new URLSearchParams(location.search).get("mode") === "dictate";

document.body.classList.toggle("dictate-body", isPill);
startPage(isPill ? "диктовка" : "быстрый вопрос", null);
