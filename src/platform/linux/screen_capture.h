/*
 * Captures a window or area that the user picks, using maim.
 */
#pragma once

#include "platform/desktop.h"

namespace qorn::platform {

class MaimScreenCapture final : public ScreenCapture {
public:
    Task<Result<bool>> select_into(Path file, CaptureMode) override;
};

}
