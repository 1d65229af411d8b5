#pragma once

#include "base/file.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace qorn {

// Each character that some system forbids in a file name becomes a space; then the ends are trimmed.
std::string clean_file_name(std::string_view);

// Within the 255 bytes that a file name may have. The stem is shortened, since the extension picks the application.
std::string fit_file_name(std::string_view);

// Where a file is written until it is whole: "clip.part-qorn" for "clip.mp4", and from the second variant on
// "clip.2.part-qorn".
Path partial_path(Path const& destination, unsigned variant = 1);

// The name of a download in the temporary folder.
std::string temporary_file_name(int64_t milliseconds, std::string_view name);

}
