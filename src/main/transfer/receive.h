#pragma once

#include "base/file.h"
#include "base/result.h"
#include "base/task.h"
#include "platform/event_loop.h"
#include "platform/http.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace qorn {

enum class ReceiveFault { Cut, Write };

bool is_success(platform::HttpResponse const&);

// The "Content-Length" of a response, where it is a plain number.
std::optional<uint64_t> declared_length(platform::HttpResponse const&);
// The same, or 0.
uint64_t announced_length(platform::HttpResponse const&);

// Writes the body to the file piece by piece, off the main thread, and tells after each how much is written.
Task<Result<void, ReceiveFault>> receive_body(platform::EventLoop&, platform::HttpResponse&,
    std::shared_ptr<File const>, std::function<void(uint64_t got)> on_written);

// Gathers the body in memory, and tells after each piece how much has come.
Task<platform::HttpResult<Bytes>> receive_whole(
    platform::HttpResponse&, std::function<void(uint64_t got)> on_received = nullptr);

}
