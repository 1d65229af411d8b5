import type { MessageParams } from "@/shared/service";
import { formatCount, pluralRu } from "@/shared/text";

function roughly(tokens: number): string {
  const step = tokens >= 1000 ? 100 : 10;
  const rounded = Math.round(tokens / step) * step || tokens;
  return formatCount(Math.max(0, rounded)).replace(/\s/g, " ");
}

export function compactNoticeText(params: MessageParams | null): string {
  const count = params?.count ?? 0;
  const text = `Контекст сжат: ${count} ${pluralRu(count, "сообщение", "сообщения", "сообщений")} → резюме`;
  if (!params?.tokensBefore || !params.tokensAfter) return text;
  return `${text} (≈${roughly(params.tokensAfter)} токенов вместо ≈${roughly(params.tokensBefore)})`;
}
