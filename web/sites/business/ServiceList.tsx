import { IconChevronDown, IconChevronUp, IconClose, IconPlus } from "@/shared/icons";
import { Button, IconButton, Input } from "@/shared/ui";
import type { ServiceRow } from "../settings/api";
import "./services.css";

const EMPTY: ServiceRow = { name: "", price: "", note: "" };

export function ServiceList({
  services,
  onChange,
}: {
  services: ServiceRow[];
  onChange: (services: ServiceRow[]) => void;
}) {
  return (
    <>
      {services.map((row, index) => {
        const edit = (changes: Partial<ServiceRow>) => onChange(services.with(index, { ...row, ...changes }));
        const others = services.toSpliced(index, 1);
        const moveBy = (step: number) => onChange(others.toSpliced(index + step, 0, row));
        return (
          // biome-ignore lint/suspicious/noArrayIndexKey: a service has no identity but its place, and a row no state
          <div key={index} className="sbp-svc">
            <Input aria-label="Услуга" placeholder="Услуга" value={row.name} onChange={(name) => edit({ name })} />
            <Input aria-label="Цена" placeholder="1 500 ₽" value={row.price} onChange={(price) => edit({ price })} />
            <div className="sbp-svc-act">
              <IconButton label="Выше" disabled={index === 0} onClick={() => moveBy(-1)}>
                <IconChevronUp size={14} />
              </IconButton>
              <IconButton label="Ниже" disabled={index === others.length} onClick={() => moveBy(1)}>
                <IconChevronDown size={14} />
              </IconButton>
              <IconButton label="Убрать" className="danger" onClick={() => onChange(others)}>
                <IconClose size={14} />
              </IconButton>
            </div>
            <Input
              className="sbp-svc-note"
              placeholder="Пояснение, например «60 минут»"
              value={row.note}
              onChange={(note) => edit({ note })}
            />
          </div>
        );
      })}
      <Button
        variant="ghost"
        size="sm"
        className="sbp-add"
        icon={<IconPlus size={14} />}
        onClick={() => onChange([...services, EMPTY])}
      >
        Добавить услугу
      </Button>
    </>
  );
}
