#include "main/session/token_store.h"

#include "base/text.h"
#include "main/paths.h"

namespace qorn {

namespace {

using Token = std::optional<std::string>;

Result<Token> read_session_file(Path const& path)
{
    return read_file(path).map([](std::string const& content) {
        auto const token = trim(content);
        return token.empty() ? Token() : Token(token);
    });
}

// Earlier versions kept the token in the keychain.
Task<Token> move_token_from_keychain(App& app, Path path)
{
    platform::KeychainEntry const entry{app.runtime.settings().identifier, "session"};
    auto token = co_await app.platform.keychain.read(entry);

    // The keychain may have waited for the user, while another window moved the token, signed in or signed out. The
    // file then holds the newer state, and the entry only an outdated copy.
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
    } else if (!exists(path, error) && !error) {
        // An empty file spares later starts the question. One that merely cannot be read now may hold a token.
        write_private_file(path, "");
    }
    co_return token;
}

}

Task<Token> token_get(App& app)
{
    auto const path = session_file_path(app);
    if (!path)
        co_return std::nullopt;
    if (auto const stored = read_session_file(*path))
        co_return *stored;
    co_return co_await move_token_from_keychain(app, *path);
}

Result<void> token_set(App& app, std::string_view token)
{
    return write_private_file(session_file_path(app), token);
}

void token_clear(App& app)
{
    std::error_code ignored;
    // A full disk refuses even an empty file, and the token must not outlive the sign-out.
    if (auto const session = session_file_path(app); session && !write_private_file(*session, ""))
        remove(*session, ignored);
    if (auto const folders = folders_file_path(app))
        remove(*folders, ignored);
}

}
