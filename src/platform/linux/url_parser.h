/*
 * Declares an implementation of `UrlParser` whose `parse` can report failure.
 */
#pragma once

#include "platform/url.h"

namespace qorn::platform {

// Needs no display.
class WebKitUrlParser final : public UrlParser {
public:
    Result<Url> parse(std::string_view absolute) const override;
};

}
