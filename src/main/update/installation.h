#pragma once

#include "base/file.h"
#include "base/result.h"
#include "runtime/settings.h"

#include <string_view>

namespace qorn {

// Succeeds if the executable lies in a folder that came from a package, and not, say, in a build tree.
Result<void> require_installation(Path const& executable, runtime::Settings const&);

// Puts the files of a verified package in place of those around the executable, and leaves any others alone. Blocks.
//
// The executable holds the whole application, and is replaced last, by one rename. So whenever this fails or is killed,
// one version or the other starts.
Result<void> install_package(std::string_view package, Path const& executable);

// `qorn-desktop --install-update SIGNATURE < PACKAGE` is how the application installs with an administrator's rights.
inline constexpr std::string_view install_option = "--install-update";
Result<void> install_from_standard_input(std::string_view signature, runtime::Settings const&);

}
