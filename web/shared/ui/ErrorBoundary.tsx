import { Component, type ErrorInfo, type ReactNode, useState } from "react";
import { appVersion, logLine } from "@/shared/desktop";
import { errorText } from "@/shared/errors";
import { Button } from "./buttons";
import { cx } from "./cx";

const LOGGED_REPORT_CHARS = 8000;

interface Crash {
  error: unknown;
  componentStack: string;
}

interface GuardProps {
  /** Names the screen in the log and the report. */
  scope?: string;
  /** Guards a whole window, which only a reload can rebuild. */
  root?: boolean;
  children?: ReactNode;
}

async function sendReport(scope: string | undefined, { error, componentStack }: Crash) {
  const report = [
    `Экран: ${scope || "окно"}`,
    `Версия: ${await appVersion().catch(() => "")}`,
    `Система: ${navigator.userAgent}`,
    `Ошибка: ${errorText(error)}`,
    (error instanceof Error && error.stack) || "",
    componentStack,
  ].join("\n");
  void logLine(`[crash-report] ${report.replaceAll("\n", " | ").slice(0, LOGGED_REPORT_CHARS)}`);
  // The log has the report even when the clipboard refuses it.
  await navigator.clipboard?.writeText(report).catch(() => {});
}

function CrashCard({ scope, root, crash, onRebuild }: GuardProps & { crash: Crash; onRebuild: () => void }) {
  const [reported, setReported] = useState(false);
  const report = () => sendReport(scope, crash).then(() => setReported(true));
  return (
    <div className={cx("eb", root && "root")} role="alert" data-drag-region>
      <b>Что-то пошло не так</b>
      <p>Экран споткнулся об ошибку. Остальное приложение работает - можно собрать этот экран заново.</p>
      <div className="hstack">
        <Button variant="primary" size="sm" onClick={root ? () => location.reload() : onRebuild}>
          {root ? "Перезагрузить окно" : "Перезагрузить экран"}
        </Button>
        <Button variant="ghost" size="sm" disabled={reported} onClick={report}>
          {reported ? "Отчёт записан и скопирован" : "Отправить отчёт"}
        </Button>
      </div>
      {reported && (
        <p className="small">
          Отчёт записан в журнал приложения и скопирован - вставьте его в письмо поддержке или в чат с нами.
        </p>
      )}
    </div>
  );
}

/** Holds a crash to the screen it happened in. The card replaces the children, so they come back from scratch. */
export class ErrorBoundary extends Component<GuardProps, { crash: Crash | null }> {
  override state: { crash: Crash | null } = { crash: null };

  static getDerivedStateFromError(error: unknown) {
    return { crash: { error, componentStack: "" } };
  }

  override componentDidCatch(error: unknown, { componentStack }: ErrorInfo) {
    this.setState({ crash: { error, componentStack: componentStack ?? "" } });
    void logLine(`[crash:${this.props.scope || "root"}] ${errorText(error)}`);
  }

  override render() {
    const { scope, root, children } = this.props;
    const { crash } = this.state;
    if (!crash) return children;
    return <CrashCard scope={scope} root={root} crash={crash} onRebuild={() => this.setState({ crash: null })} />;
  }
}
