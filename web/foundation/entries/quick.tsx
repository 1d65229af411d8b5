import "@/shared/styles/index.css";
import { DictationPill, QuickWindow } from "@/quick";
import { startPage } from "@/shared/ui";

const isPill = new URLSearchParams(location.search).get("mode") === "dictate";

document.body.classList.toggle("dictate-body", isPill);
if (isPill) startPage("диктовка", <DictationPill />);
else startPage("быстрый вопрос", <QuickWindow />);
