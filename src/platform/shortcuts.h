#pragma once

#include "base/subscription.h"
#include "platform/accelerator.h"
#include "platform/interface.h"

#include <functional>
#include <optional>

namespace qorn::platform {

enum class KeyState { Pressed, Released };

class GlobalShortcuts : public Interface {
public:
    // One press and one release however long the keys are held. None when someone has the keys, ourselves included.
    virtual std::optional<Subscription> grab(Accelerator const&, std::function<void(KeyState)>) = 0;
};

}
