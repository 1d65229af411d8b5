import { mergeConfig } from "vitest/config";
import journeys from "../journeys/vitest.config.ts";

export default mergeConfig(journeys, { root: import.meta.dirname });
