import { useRef, useState } from "react";
import { useEscape, useOutsideClick } from "@/shared/hooks";
import { IconUser } from "@/shared/icons";
import { Chip } from "@/shared/ui";
import { HeroMenu } from "./HeroMenu";
import { openHeroesPage } from "./openHeroesPage";
import type { Hero } from "./types";
import "./picker.css";

interface HeroPickerProps {
  onPick: (hero: Hero) => void;
  /** The ids of the heroes that are already in use. */
  picked?: readonly string[];
  disabled?: boolean;
  /** Of the button. */
  className?: string;
  /** Opens above the button. */
  up?: boolean;
}

export function HeroPicker({ onPick, picked = [], disabled, className = "st-chip", up }: HeroPickerProps) {
  const root = useRef<HTMLDivElement>(null);
  const [isOpen, setOpen] = useState(false);
  const close = () => setOpen(false);
  useEscape(close, isOpen);
  useOutsideClick(root, close, isOpen);

  return (
    <div ref={root} className="hero-picker">
      <Chip
        className={className}
        title="Одинаковый герой во всех картинках и роликах"
        aria-expanded={isOpen}
        disabled={disabled}
        onClick={() => setOpen(!isOpen)}
      >
        <IconUser size={13} />
        Герой
      </Chip>
      {isOpen && (
        <HeroMenu
          up={up}
          picked={picked}
          onPick={(hero) => {
            onPick(hero);
            close();
          }}
          onNew={() => {
            close();
            openHeroesPage();
          }}
        />
      )}
    </div>
  );
}
