import type { MessageParams } from "@/shared/service";
import { formatCount, pluralRu } from "@/shared/text";

function roughly(tokens: number): { value: number; text: string } {
  const step = tokens >= 1000 ? 100 : 10;
  const value = Math.max(0, Math.round(tokens / step) * step || tokens);
  return { value, text: formatCount(value).replace(/\s/g, " ") };
}

export function compactNoticeText(params: MessageParams | null): string {
  const count = params?.count ?? 0;
  const text = `Контекст сжат: ${count} ${pluralRu(count, "сообщение", "сообщения", "сообщений")} → резюме`;
  if (!params?.tokensBefore || !params.tokensAfter) return text;
  const after = roughly(params.tokensAfter);
  const tokens = pluralRu(after.value, "токен", "токена", "токенов");
  return `${text} (≈${after.text} ${tokens} вместо ≈${roughly(params.tokensBefore).text})`;
}
