/*
 * Builds the two things an update test needs: a gzipped tar package held in memory, and a minisign
 * signature for its bytes. Packages are put together entry by entry through libarchive, while
 * signing runs command line programs in a temporary folder that belongs to the signer.
 */
#pragma once

#include "base/file.h"
#include "support/temporary_folder.h"

#include <archive.h>
#include <archive_entry.h>
#include <fmt/core.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace qorn::test {

struct Entry {
    enum class Kind { File, SymbolicLink, HardLink };

    std::string path;
    std::string content; // or where the link leads
    Kind kind = Kind::File;
};

// Written with the library, since the tar program would mend the paths that tests want broken.
inline std::string make_package(std::vector<Entry> const& entries)
{
    // The whole compressed archive has to fit in these 64 KiB.
    std::string package(size_t{64} * 1024, '\0');
    size_t size = 0;
    auto* const writer = archive_write_new();
    archive_write_add_filter_gzip(writer);
    archive_write_set_format_gnutar(writer);
    archive_write_open_memory(writer, package.data(), package.size(), &size);
    for (auto const& [path, content, kind] : entries) {
        auto* const entry = archive_entry_new();
        archive_entry_set_pathname(entry, path.c_str());
        // The mode asks for set-user-ID, set-group-ID and write access for everyone, so a test can
        // tell whether an installer takes modes over from the package.
        archive_entry_set_mode(entry, (kind == Entry::Kind::SymbolicLink ? AE_IFLNK : AE_IFREG) | 06777);
        if (kind == Entry::Kind::File)
            archive_entry_set_size(entry, std::ssize(content));
        else if (kind == Entry::Kind::SymbolicLink)
            archive_entry_set_symlink(entry, content.c_str());
        else
            archive_entry_set_hardlink(entry, content.c_str());
        archive_write_header(writer, entry);
        archive_write_data(writer, content.data(), content.size());
        archive_entry_free(entry);
    }
    // Freeing also closes the archive, which flushes the last compressed bytes into the buffer, so
    // size is final only after this.
    archive_write_free(writer);
    return package.substr(0, size);
}

// A key pair of the real minisign. Texts are in Base64, as the settings and the feed carry them.
class Signer {
public:
    // -W leaves the secret key without a password, so nothing prompts. The key is made in the body
    // because m_folder is declared after public_key and would not exist yet in an initialiser of
    // public_key.
    Signer() { public_key = encoded_output("minisign -G -W -s key -p out"); }

    std::string sign(std::string_view data, std::string_view options = "") const
    {
        write_private_file(m_folder.path() / "data", data);
        return encoded_output(fmt::format("minisign -S {} -s key -m data -x out", options));
    }

    std::string public_key;

private:
    std::string encoded_output(std::string_view command) const
    {
        // Signing overwrites the file that held the public key, whose text is already kept in
        // public_key. The && chain turns a failure of any step into a failure of the whole line.
        auto const line =
            fmt::format("cd '{}' && {} >log && base64 -w0 out >encoded", m_folder.path().native(), command);
        if (std::system(line.c_str()) != 0)
            throw std::runtime_error(line + " failed");
        return read_file(m_folder.path() / "encoded").value();
    }

    TemporaryFolder m_folder;
};

}
