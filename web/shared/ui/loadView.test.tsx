import { render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { expect, test, vi } from "vitest";
import { ApiError, OfflineError } from "@/shared/service";
import { FailureState, LoadView } from ".";

type Case = [what: string, data: string[] | undefined, error: unknown, shows: RegExp, hides?: RegExp];

const CASES: Case[] = [
  ["while the first load runs", undefined, null, /Загрузка/, /Пусто|Не открылось/],
  ["a refused first load", undefined, new ApiError("Ошибка 500", 500), /Не открылось.*Ошибка 500.*Повторить/, /Пусто/],
  ["an unreachable service", undefined, new OfflineError(), /Нет связи.*проверьте интернет.*Повторить/, /Пусто/],
  ["a refused session", undefined, new ApiError("", 401), /Нужен вход.*после входа/, /Повторить/],
  ["the service says there is nothing", [], null, /Пусто/, /Повторить|Загрузка/],
  [
    "a failed refresh",
    ["Первый", "Второй"],
    new OfflineError(),
    /Нет связи - показано.*Повторить.*Первый.*Второй/,
    /Пусто/,
  ],
  ["a refresh that failed with nothing loaded before it", [], new ApiError("", 500), /Не удалось обновить.*Пусто/],
];

test.each(CASES)("%s", (_, data, error, shows, hides) => {
  const { container } = render(
    <LoadView
      loaded={{ data, error, reload: () => undefined }}
      isEmpty={(items) => items.length === 0}
      empty={<p>Пусто</p>}
      placeholder={<p aria-busy>Загрузка</p>}
      signInText="Открывается после входа"
    >
      {(items) => items.map((item) => <p key={item}>{item}</p>)}
    </LoadView>,
  );
  expect(container.textContent).toMatch(shows);
  if (hides) expect(container.textContent).not.toMatch(hides);
});

test("the retry loads again and spins until the answer", async () => {
  let answer: (value?: unknown) => void = () => {};
  const reload = vi.fn(() => new Promise((resolve) => (answer = resolve)));
  render(<LoadView loaded={{ data: undefined, error: new ApiError("", 500), reload }}>{() => null}</LoadView>);
  const retry = screen.getByRole("button", { name: "Повторить" });
  await userEvent.click(retry);
  expect(reload).toHaveBeenCalledOnce();
  expect(retry).toHaveProperty("disabled", true);
  await userEvent.click(retry);
  expect(reload).toHaveBeenCalledOnce();
  answer();
  await vi.waitFor(() => expect(retry).toHaveProperty("disabled", false));
});

test("a screen's own words for its failure stand beside the retry and its way back", () => {
  const { container } = render(
    <FailureState error={new OfflineError()} title="Ассистент не открылся" onRetry={() => undefined}>
      <button type="button">К каталогу</button>
    </FailureState>,
  );
  expect(container.textContent).toBe(
    "Ассистент не открылсяНет связи с сервером - проверьте интернетПовторитьК каталогу",
  );
});
