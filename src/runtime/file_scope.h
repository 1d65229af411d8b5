#pragma once

#include "base/file.h"
#include "base/result.h"

namespace qorn::runtime {

// The paths that pages may touch. It only ever widens, and a denied entry always wins.
class FileScope {
public:
    // The folder and all below it.
    void allow_folder(Path const&);
    // That path alone: one that the user picked or dropped.
    void allow_file(Path const&);

    // The path with ".." and symbolic links resolved, which is the one to use; or a "forbidden path" error.
    Result<Path> check(Path const&) const;
};

}
