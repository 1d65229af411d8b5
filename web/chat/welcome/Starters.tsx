import { TOPICS, type TopicRecord } from "@/shared/catalog";
import { type Icon, IconChat, IconCode, IconSearch, IconSparkle } from "@/shared/icons";
import { useSession } from "../session/context";
import { type ChatSetup, userAssistantOf } from "../session/state";

const TOPIC_ICONS: Partial<Record<TopicRecord["key"], Icon>> = {
  text: IconChat,
  code: IconCode,
  search: IconSearch,
  reasoning: IconSparkle,
};

function startersFor({ seed, code }: ChatSetup): { text: string; Icon: Icon }[] {
  if (seed.assistant || code) return (userAssistantOf(seed)?.starters ?? []).map((text) => ({ text, Icon: IconChat }));
  return TOPICS.flatMap(({ key, examples: [text] }) => {
    const Icon = TOPIC_ICONS[key];
    return Icon && text ? [{ text, Icon }] : [];
  });
}

/** First questions to begin from. */
export function Starters() {
  const { setup, draft } = useSession();
  const starters = startersFor(setup);
  if (starters.length === 0) return null;

  return (
    <div className="starters">
      {starters.map(({ text, Icon }) => (
        <button key={text} type="button" onClick={() => draft.fill(text)}>
          <Icon />
          <span>{text}</span>
        </button>
      ))}
    </div>
  );
}
