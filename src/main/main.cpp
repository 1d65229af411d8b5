/*
 * Starts the program in one of two ways. Given the install option and a signature, it installs an
 * update from standard input and exits without running the platform. Otherwise it hands the launch
 * options and the start function to the platform and exits when that run ends. Both ways use the
 * same settings, and both turn a failure into a message and a failing exit code.
 */
#include "main/start.h"
#include "main/update/installation.h"
#include "platform/platform.h"
#include "runtime/resources.h"
#include "runtime/settings.h"

#include <fmt/core.h>

#include <cstdlib>

using namespace qorn;

namespace {

platform::LaunchOptions launch_options(runtime::Settings const& settings, std::vector<std::string> arguments)
{
    platform::LaunchOptions options{
        .arguments = std::move(arguments),
        .name = settings.name,
        .version = settings.version,
        .identifier = settings.identifier,
        .package_name = settings.package_name,
        .icon_png = runtime::resource("icons/128x128.png"),
    };
#if QORN_DEVELOPMENT
    if (auto const* const certificate = std::getenv("QORN_STANDIN_CERT")) {
        options.trusted_certificate = certificate;
        options.trusted_hosts = {settings.service_domain, settings.service_app_host};
    }
    // The variable's presence is what counts, so even QORN_AUTOMATION=0 turns this on. The next
    // option works the same way.
    options.automation = std::getenv("QORN_AUTOMATION") != nullptr;
    options.refuses_child_views = std::getenv("QORN_REFUSE_CHILD_VIEWS") != nullptr;
#endif
    return options;
}

// Opens no window. The process that asked for it reads a failure from the output.
int install_update(std::string_view signature, runtime::Settings const& settings)
{
    auto const installed = install_from_standard_input(signature, settings);
    if (installed)
        return EXIT_SUCCESS;
    fmt::print("{}\n", installed.error());
    return EXIT_FAILURE;
}

}

int main(int argc, char** argv)
{
    auto const settings = runtime::load_settings();
    // The three are the program, the option and the signature. With another count the option is
    // not acted on here and goes to the platform with the other arguments.
    if (argc == 3 && argv[1] == install_option)
        return install_update(argv[2], settings);

    // The callback holds settings by reference, so they have to outlive the run; as a local of
    // main they do.
    auto const outcome = platform::run(launch_options(settings, {argv, argv + argc}),
        [&settings](platform::Platform& system) -> Result<std::shared_ptr<void>> { return start(system, settings); });
    if (outcome)
        return EXIT_SUCCESS;
    auto const failed = fmt::format("не удалось запустить {}", settings.name);
    fmt::print(stderr, "{}: {}\n", failed, outcome.error());
    platform::show_start_failure(failed, outcome.error());
    return EXIT_FAILURE;
}
