#pragma once

#include "base/file.h"
#include "base/result.h"
#include "runtime/patterns.h"

#include <optional>
#include <string>
#include <vector>

namespace qorn::runtime {

// The paths that pages may touch. It only ever widens, and a denied entry always wins.
class FileScope {
public:
    FileScope(std::vector<PathPattern> const& allowed, std::vector<PathPattern> denied);

    // The folder and all below it.
    void allow_folder(Path const&);
    // That path alone: one that the user picked or dropped.
    void allow_file(Path const&);

    // The path with ".." and symbolic links resolved, which is the one to use; or a "forbidden path" error.
    Result<Path> check(Path const&) const;

private:
    void allow(PathPattern);
    bool is_denied(Path const&) const;

    std::vector<PathPattern> m_allowed;
    std::vector<PathPattern> m_denied;
};

// Where an absolute path leads, whether or not anything is there yet. None for a relative path or a loop of links.
std::optional<Path> real_path(Path const&);

tl::unexpected<std::string> forbidden_path(Path const&);

}
