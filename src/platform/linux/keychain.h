#pragma once

#include "platform/desktop.h"

namespace qorn::platform {

class SecretKeychain final : public Keychain {
public:
    Task<std::optional<std::string>> read(KeychainEntry) override;
    Task<> remove(KeychainEntry) override;
};

}
