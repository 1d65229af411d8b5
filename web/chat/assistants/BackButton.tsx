import { IconChevronLeft } from "@/shared/icons";
import { Button } from "@/shared/ui";

export function BackButton({ to, onClick }: { to: string; onClick: () => void }) {
  return (
    <Button variant="ghost" size="sm" className="as-back" icon={<IconChevronLeft size={14} />} onClick={onClick}>
      {to}
    </Button>
  );
}
