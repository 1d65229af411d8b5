#pragma once

#include "base/file.h"
#include "base/result.h"

#include <map>
#include <string>
#include <string_view>

namespace qorn {

// Contents by path below the package's one top folder.
using PackageFiles = std::map<Path, std::string>;

// Reads a tar.gz. A package holds only plain files and folders, so a link, or a path that could lead out, refuses it
// all.
Result<PackageFiles> unpack_package(std::string_view package);

}
