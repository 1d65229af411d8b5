#pragma once

#include "base/file.h"
#include "base/result.h"
#include "base/subscription.h"
#include "main/transfer/transfers.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace qorn {

// A download that is not whole yet, under a name that no other download uses. Dropping it deletes the file.
// Deletes the partial files that the downloads of a run that ended before they did left in the application's temporary
// folders. Those of a copy that still runs stay.
void remove_abandoned_partial_files(Path const& temporary);

class PartialFile {
public:
    // Beside the place that the user chose. Replaces what an earlier run left there. Fails with the text for the user.
    static Result<PartialFile> beside(Transfers&, Path const& destination);
    // In a folder that others may share, so always new and the owner's alone. Its destination is named after the first
    // millisecond that is free.
    static Result<PartialFile> temporary(Transfers&, Path const& folder, int64_t milliseconds, std::string_view name);

    Path const& path() const { return m_path; }
    Path const& destination() const { return m_destination; }
    // Shared, because a write in the pool may outlast a cancelled download.
    std::shared_ptr<File> const& file() const { return m_file; }

    // From now on it is not deleted.
    void keep() { *m_is_kept = true; }

private:
    PartialFile(Transfers&, File, Path path, Path destination, Path claimed_destination);

    Path m_path;
    Path m_destination;
    std::shared_ptr<File> m_file;
    std::shared_ptr<bool> m_is_kept = std::make_shared<bool>(false);
    Subscription m_claim;
};

}
