#pragma once

#include "base/file.h"
#include "base/result.h"
#include "base/signal.h"
#include "base/task.h"
#include "platform/interface.h"

#include <string>
#include <vector>

namespace qorn::platform {

struct Folders {
    // The application's own, named after its identifier, the owner's alone.
    Path config;
    Path data;
    Path cache;
    Path log;

    Path home;
    Path temporary;
    Path keyrings;
};

// This process, the only one of the application in the user's session.
class Application : public Interface {
public:
    // The first is the program's path.
    virtual std::vector<std::string> const& arguments() const = 0;
    virtual Folders const& folders() const = 0;
    // Where the program lay when it started. After an update, the new one lies there.
    virtual Path const& executable() const = 0;

    // Asks the user for an administrator's rights, and runs the executable with them on `input`. It fails with what
    // that process printed, or with "Permission denied" where the rights cannot be had.
    virtual Task<Result<void>> run_as_administrator(std::vector<std::string> arguments, std::string input) = 0;

    // Both end the event loop, after which everything is destroyed in order.
    virtual void quit() = 0;
    virtual void restart() = 0;

    Signal<std::vector<std::string> const&> launched_again; // with the arguments of the second process
    Signal<> reopened;                                      // from the launcher
    Signal<std::string const&> link_opened;
};

}
