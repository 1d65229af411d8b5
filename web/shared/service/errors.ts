export const NO_CONNECTION_TEXT = "Нет связи с сервером - проверьте интернет";

export class OfflineError extends Error {
  override name = "OfflineError";

  constructor() {
    super(NO_CONNECTION_TEXT);
  }
}

/** The service answered with a status outside 200-299. */
export class ApiError extends Error {
  override name = "ApiError";
  readonly status: number;
  readonly data: Record<string, unknown>;

  constructor(message: string, status: number, data: Record<string, unknown> = {}) {
    super(message);
    this.status = status;
    this.data = data;
  }
}

export const isUnauthorized = (error: unknown) => error instanceof ApiError && error.status === 401;
