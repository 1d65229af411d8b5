/*
 * Replaces an installed application's files with those of a package. `install_package` unpacks in
 * memory, and `replace_files` stages everything on disk before it moves anything into place.
 * `install_from_standard_input` is the way in for the process with more rights, and it checks its
 * own folder and the signature before it takes the same path.
 */
#include "main/update/installation.h"

#include "base/subscription.h"
#include "main/update/package.h"
#include "main/update/signature.h"

#include <fcntl.h>

#include <iostream>
#include <mutex>
#include <sstream>

namespace qorn {
namespace {

namespace fs = std::filesystem;

constexpr auto staging_name = ".update";
constexpr auto program_mode = fs::perms{0755};
constexpr auto data_mode = fs::perms{0644};

// The library's own `message()` follows the user's language.
Result<void> outcome_of(std::error_code error)
{
    if (error)
        return failure(system_error_text(error.value()));
    return {};
}

Result<void> create_folder(Path const& folder)
{
    std::error_code error;
    fs::create_directories(folder, error);
    return outcome_of(error);
}

// Flushed, so that not even a power cut leaves half a file under the final name.
Result<void> stage_file(Path const& path, std::string_view content, fs::perms mode)
{
    // The chain stops at the first failure. `O_EXCL` refuses a path that exists already, even as a
    // symbolic link, so the staging folder has to be cleared beforehand.
    return create_folder(path.parent_path())
        .and_then([&] { return File::open(path, O_WRONLY | O_CREAT | O_EXCL); })
        .and_then([&](File const& file) { return file.write(content).and_then([&] { return file.flush(); }); })
        .and_then([&] {
            std::error_code error;
            // Set explicitly, because the mode of a newly created file is subject to the process's
            // umask.
            fs::permissions(path, mode, error);
            return outcome_of(error);
        });
}

Result<void> move_file(Path const& from, Path const& to)
{
    return create_folder(to.parent_path()).and_then([&] {
        std::error_code error;
        // A rename replaces an existing target in one step, so a reader sees either the old file
        // or the new one.
        fs::rename(from, to, error);
        return outcome_of(error);
    });
}

Result<void> replace_files(PackageFiles const& files, Path const& executable)
{
    // A page that was reloaded can start a second install, and both would use the one staging folder.
    static std::mutex installing;
    std::scoped_lock const lock(installing);

    auto const folder = executable.parent_path();
    auto const program = executable.filename();
    // Staging lies inside the target folder, because a rename cannot cross from one file system to
    // another.
    auto const staging = folder / staging_name;
    auto const clear_staging = [&] {
        std::error_code ignored;
        fs::remove_all(staging, ignored);
    };
    // A killed run may have left files here, and `stage_file` would fail on them.
    clear_staging();
    // Declared after the lock, so it is destroyed first, while the lock is still held.
    Subscription const clearing(clear_staging);

    // Every file is staged before the first is moved, so running out of space here leaves the
    // installed files untouched.
    for (auto const& [path, content] : files) {
        if (auto staged = stage_file(staging / path, content, path == program ? program_mode : data_mode); !staged)
            return staged;
    }
    for (auto const& [path, content] : files) {
        // The whole relative path is compared: for a program `app`, the entry `lib/app` is
        // ordinary data and is moved in this loop.
        if (path == program)
            continue;
        if (auto moved = move_file(staging / path, folder / path); !moved)
            return moved;
    }
    return move_file(staging / program, executable);
}

}

Result<void> require_installation(Path const& executable, runtime::Settings const& settings)
{
    // A lookup that fails counts as a missing file, and so as no installation.
    std::error_code ignored;
    if (executable.filename() != settings.package_name
        || !fs::exists(executable.parent_path() / (settings.identifier + ".desktop"), ignored))
        return failure("Failed to determine updater package extract path.");
    return {};
}

Result<void> install_package(std::string_view package, Path const& executable)
{
    auto const files = unpack_package(package);
    if (!files)
        return failure(files.error());
    // Without this check the data files would be replaced before the last rename found no staged
    // program.
    if (!files->contains(executable.filename()))
        return failure("The update package does not hold the application");
    return replace_files(*files, executable);
}

Result<void> install_from_standard_input(std::string_view signature, runtime::Settings const& settings)
{
    std::error_code ignored;
    // The kernel's link names the running binary, whatever name it was started under.
    auto const executable = fs::read_symlink("/proc/self/exe", ignored);
    std::ostringstream package;
    package << std::cin.rdbuf();
    // Verified again: this process has more rights than the one that sent the package.
    return require_installation(executable, settings)
        .and_then([&] { return verify_signature(package.view(), signature, settings.update_key); })
        .and_then([&] { return install_package(package.view(), executable); });
}

}
