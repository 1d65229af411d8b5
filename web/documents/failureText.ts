import { errorText } from "@/shared/errors";

export const failureText = (error: unknown, fallback = "Не получилось"): string => errorText(error) || fallback;
