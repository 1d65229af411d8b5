/*
 * Requests for file and message dialogs as plain data, which the GTK code reads to build its
 * widgets.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace qorn::platform {

struct FileFilter {
    std::string name;
    std::vector<std::string> extensions; // without the dot; they match in any letter case
};

struct FileDialog {
    enum class Kind { OpenFile, OpenFiles, OpenFolder, Save };

    Kind kind = Kind::OpenFile;
    std::string title;
    std::optional<FileFilter> filter;
    // The GTK chooser uses it for Save only.
    std::string proposed_name;
};

struct MessageDialog {
    std::string title;
    std::string text;
    bool warning = false;
    std::string ok_label;
    // Unset leaves a single button.
    std::optional<std::string> cancel_label;
};

}
