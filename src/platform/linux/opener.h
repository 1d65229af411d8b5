/*
 * Declares the opener that hands addresses and files to xdg-open.
 */
#pragma once

#include "platform/desktop.h"

namespace qorn::platform {

class XdgOpener final : public Opener {
public:
    Result<void> open_url(Url const&) override;
    Task<Result<void>> open_path(Path) override;
};

}
