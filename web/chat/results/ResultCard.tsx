import { cx } from "@/shared/ui";
import { openLabel, resultTypeLine } from "./cards";
import { RESULT_KINDS } from "./kinds";
import type { FoundResult, ResultVersion } from "./types";
import "./cards.css";

interface Props {
  result: FoundResult;
  version: ResultVersion | undefined;
  open: boolean;
  onOpen: () => void;
}

export function ResultCard({ result, version, open, onOpen }: Props) {
  const { Icon } = RESULT_KINDS[result.kind];
  return (
    <button type="button" className={cx("result-card", open && "on")} onClick={onOpen}>
      <span className="result-icon">
        <Icon size={18} />
      </span>
      <span className="name-lines">
        <b>{result.title}</b>
        <small>{resultTypeLine(result, version)}</small>
      </span>
      <span className="result-go">{openLabel(open)}</span>
    </button>
  );
}
