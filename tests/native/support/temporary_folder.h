#pragma once

#include "base/file.h"

#include <cstdlib>
#include <string>

namespace qorn::test {

// An empty folder, by its real path, that is removed with all it holds.
class TemporaryFolder {
public:
    TemporaryFolder()
    {
        std::string name = std::filesystem::temp_directory_path() / "qorn-test-XXXXXX";
        if (!mkdtemp(name.data()))
            std::abort();
        m_path = std::filesystem::canonical(name);
    }
    TemporaryFolder(TemporaryFolder const&) = delete;
    TemporaryFolder& operator=(TemporaryFolder const&) = delete;
    ~TemporaryFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }

    Path const& path() const { return m_path; }

private:
    Path m_path;
};

}
