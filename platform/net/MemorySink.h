#pragma once

#include <string>

#include "platform/net/ReplySink.h"

namespace kav::detail {

// Keeps the body in memory and hands it over with the status, whatever the status.
class MemorySink final : public ReplySink {
public:
    std::expected<void, HttpError> write(std::string_view bytes, int status) override;
    HttpResult finish(int status) override;

private:
    std::string body_;
};

}  // namespace kav::detail
