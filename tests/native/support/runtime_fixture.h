#pragma once

#include "runtime/runtime.h"
#include "support/fake_platform.h"
#include "support/scripted_page.h"

#include <gmock/gmock.h>

#include <fstream>

namespace qorn::test {

class RuntimeTest : public testing::Test {
protected:
    RuntimeTest() { restart(); }

    void restart()
    {
        runtime.reset();
        runtime.emplace(system.platform, runtime::load_settings());
    }

    ScriptedPage open(std::string label = "main")
    {
        runtime::WindowPlan plan{std::move(label), runtime::OwnPage{"index.html"}, {.size = {800, 600}}};
        auto* window = runtime->windows().open(std::move(plan)).value();
        system.loop.advance();
        return ScriptedPage(*window);
    }

    static Path put(Path const& path, std::string_view content = "content")
    {
        create_directories(path.parent_path());
        std::ofstream(path) << content;
        return path;
    }

    FakePlatform system;
    platform::Folders const& folders = system.application.folders();
    std::optional<runtime::Runtime> runtime;
};

}
