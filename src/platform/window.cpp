#include "platform/window.h"

namespace qorn::platform {

void bring_forward(Window& window)
{
    window.show();
    window.set_minimized(false);
    window.focus();
}

}
