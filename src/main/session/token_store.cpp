#include "main/session/token_store.h"

#include "base/text.h"
#include "main/paths.h"

#include <fmt/core.h>

namespace qorn {

namespace {

using Token = std::optional<std::string>;

// Far more than any token.
constexpr uint64_t session_size_limit = 64 << 10;

Token as_token(std::string_view content)
{
    auto const token = trim(content);
    return token.empty() ? Token() : Token(token);
}

// Fails when there is no usable file. One that exists but cannot be used is kept aside.
Result<Token> read_session_file(Path const& path)
{
    auto const content = read_own_file(path, session_size_limit).and_then([](std::optional<std::string> text) {
        if (text && !is_utf8(*text))
            return Result<std::optional<std::string>>(failure("not UTF-8"));
        return Result<std::optional<std::string>>(std::move(text));
    });
    if (!content) {
        keep_unusable_file(path, content.error());
        return failure(content.error());
    }
    if (!*content)
        return failure("no session file");
    return as_token(**content);
}

// Earlier versions kept the token in the keychain.
Task<Token> move_token_from_keychain(App& app, Path path)
{
    platform::KeychainEntry const entry{app.runtime.settings().identifier, "session"};
    auto token = co_await app.platform.keychain.read(entry);

    // The keychain may have waited for the user, while another window moved the token, signed in or signed out. The
    // file then holds the newer state, and the entry only an outdated copy.
    if (app.unsaved_token)
        co_return as_token(*app.unsaved_token);
    if (auto const stored = read_session_file(path)) {
        if (token)
            co_await app.platform.keychain.remove(entry);
        co_return *stored;
    }

    std::error_code error;
    if (token) {
        // Until the file is written, the entry is the only copy.
        if (write_private_file(path, *token))
            co_await app.platform.keychain.remove(entry);
    } else if (symlink_status(path, error).type() == std::filesystem::file_type::not_found) {
        // An empty file spares later starts the question. One that merely cannot be read now may hold a token, and
        // whatever else lies there is left as it is.
        write_private_file(path, "");
    }
    co_return token;
}

}

Task<Token> token_get(App& app)
{
    if (app.unsaved_token)
        co_return as_token(*app.unsaved_token);
    auto const path = session_file_path(app);
    if (!path)
        co_return std::nullopt;
    if (auto const stored = read_session_file(*path))
        co_return *stored;
    co_return co_await move_token_from_keychain(app, *path);
}

Result<void> token_set(App& app, std::string_view token)
{
    auto written = write_private_file(session_file_path(app), token);
    if (written) {
        app.unsaved_token.reset();
        return {};
    }
    // The user has signed in all the same, and every window may use it until the application ends.
    app.unsaved_token = std::string(token);
    return failure(fmt::format("Вход не сохранён: {}. Он действует, пока Тевло открыт", written.error()));
}

void token_clear(App& app)
{
    app.unsaved_token.reset();
    std::error_code ignored;
    // A full disk refuses even an empty file, and the token must not outlive the sign-out.
    if (auto const session = session_file_path(app); session && !write_private_file(*session, ""))
        remove(*session, ignored);
    if (auto const folders = folders_file_path(app))
        remove(*folders, ignored);
}

}
