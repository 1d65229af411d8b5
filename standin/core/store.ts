import { randomBytes } from "node:crypto";
import { existsSync, mkdirSync, readFileSync, renameSync, writeFileSync } from "node:fs";
import { join } from "node:path";

const SAVE_DELAY_MS = 200;

export interface Row {
  id: string;
}

export function newId(): string {
  return randomBytes(12).toString("hex");
}

/** Rows of one kind, in the order they were added. Change a row through `update`, so that it is saved. */
export class Collection<T extends Row> {
  readonly #file: string;
  readonly #rows: Map<string, T>;
  #saving: NodeJS.Timeout | undefined;

  constructor(file: string) {
    const rows: T[] = existsSync(file) ? JSON.parse(readFileSync(file, "utf8")) : [];
    this.#file = file;
    this.#rows = new Map(rows.map((row) => [row.id, row]));
  }

  get(id: string): T | undefined {
    return this.#rows.get(id);
  }

  all(): T[] {
    return [...this.#rows.values()];
  }

  /** The rows that have all the given values. */
  where(values: Partial<T>): T[] {
    const keys = Object.keys(values) as (keyof T)[];
    return this.all().filter((row) => keys.every((key) => row[key] === values[key]));
  }

  /** Adds a row under a new id, or replaces the one whose id is given. */
  add(values: Omit<T, "id"> & Partial<Row>): T {
    const row = { ...values, id: values.id ?? newId() } as T;
    this.#rows.set(row.id, row);
    this.#saveSoon();
    return row;
  }

  /** Changes the row in place, leaving alone what is `undefined` in `changes`. */
  update(row: T, changes: Partial<T>): T {
    Object.assign(row, Object.fromEntries(Object.entries(changes).filter(([, value]) => value !== undefined)));
    this.#saveSoon();
    return row;
  }

  remove(...rows: T[]): void {
    for (const row of rows) this.#rows.delete(row.id);
    this.#saveSoon();
  }

  flush(): void {
    if (!this.#saving) return;
    clearTimeout(this.#saving);
    this.#saving = undefined;
    writeFileSync(`${this.#file}.new`, JSON.stringify(this.all(), null, 2));
    renameSync(`${this.#file}.new`, this.#file);
  }

  #saveSoon(): void {
    this.#saving ??= setTimeout(() => this.flush(), SAVE_DELAY_MS);
  }
}

/** A folder of collections, a JSON file each. */
export class Store {
  readonly folder: string;
  readonly #collections = new Map<string, Collection<Row>>();

  constructor(folder: string) {
    mkdirSync(folder, { recursive: true, mode: 0o700 });
    this.folder = folder;
  }

  /** The same name always gives the same collection, so features and tests can share it. */
  collection<T extends Row>(name: string): Collection<T> {
    const collection = this.#collections.get(name) ?? new Collection(join(this.folder, `${name}.json`));
    this.#collections.set(name, collection);
    return collection as Collection<T>;
  }

  flush(): void {
    for (const collection of this.#collections.values()) collection.flush();
  }
}
