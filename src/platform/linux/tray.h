#pragma once

#include "platform/desktop.h"

#include <memory>

namespace qorn::platform {

class IndicatorTray final : public Tray {
public:
    // The tray host reads the icon from a file, which is kept in the folder.
    explicit IndicatorTray(Path icon_folder);
    ~IndicatorTray() override;

    Result<void> show(TrayOptions) override;
    void set_item_label(std::string_view id, std::string const& label) override;

private:
    struct Indicator;

    Path m_icon_folder;
    std::unique_ptr<Indicator> m_indicator;
};

}
