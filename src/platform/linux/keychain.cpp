#include "platform/linux/keychain.h"

#include "platform/linux/async.h"

#include <libsecret/secret.h>

namespace qorn::platform {
namespace {

// An item is found by its two attributes, whichever program stored it.
SecretSchema const schema{
    .name = "org.freedesktop.Secret.Generic",
    .flags = SECRET_SCHEMA_DONT_MATCH_NAME,
    .attributes = {{"service", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"account", SECRET_SCHEMA_ATTRIBUTE_STRING}},
};

}

Task<std::optional<std::string>> SecretKeychain::read(KeychainEntry entry)
{
    AsyncCall call;
    secret_password_lookup(&schema, call.cancellable(), AsyncCall::ready, call.data(), "service", entry.service.c_str(),
        "account", entry.account.c_str(), nullptr);
    auto const result = co_await call.result();
    Handle<char, secret_password_free> const password(secret_password_lookup_finish(result.get(), nullptr));
    if (!password)
        co_return std::nullopt;
    co_return std::string(password.get());
}

Task<> SecretKeychain::remove(KeychainEntry entry)
{
    AsyncCall call;
    secret_password_clear(&schema, call.cancellable(), AsyncCall::ready, call.data(), "service", entry.service.c_str(),
        "account", entry.account.c_str(), nullptr);
    auto const result = co_await call.result();
    secret_password_clear_finish(result.get(), nullptr);
}

}
