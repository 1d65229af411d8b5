#pragma once

#include "base/result.h"
#include "base/task.h"
#include "main/app.h"

#include <optional>
#include <string>

namespace qorn {

// Pastes where the user was typing before the quick window or the pill appeared. Answers "pasted", or "clipboard" when
// the keystroke could not be sent and the text is left there. With `restore`, a paste gives the earlier text back.
Task<Result<std::string>> paste_text(App&, std::string text, std::optional<bool> restore);

}
