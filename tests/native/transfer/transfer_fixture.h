#pragma once

#include "support/app_fixture.h"

namespace qorn::test {

constexpr size_t mebibyte = size_t{1024} * 1024;

class TransferFixture : public AppFixture {
protected:
    static constexpr auto service_url = "https://app.service.localhost/api/file";

    TransferFixture() { launch(); }

    // The arguments that all three commands take, with the test's own laid over them.
    static Json with_common(Json const& own)
    {
        Json all{{"url", service_url}, {"token", "secret"}, {"onProgress", {{"channel", 1}}}};
        all.update(own);
        return all;
    }

    // One member of every progress message so far.
    std::vector<size_t> progress(std::string const& key)
    {
        std::vector<size_t> values;
        for (auto const& message : page().heard()) {
            if (message.contains("channel"))
                values.push_back(message["message"][key]);
        }
        return values;
    }

    std::optional<std::string_view> sent_header(std::string_view name) const
    {
        return platform::find_header(system.http.sent.back().request.headers, name);
    }
};

}
