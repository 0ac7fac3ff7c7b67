/*
 * Collects the body in a string and moves it out in finish(), which therefore yields it once.
 */
#include "platform/net/MemorySink.h"

#include <utility>

namespace kav::detail {

std::expected<void, HttpError> MemorySink::write(std::string_view bytes, int) {
    body_.append(bytes);
    return {};
}

HttpResult MemorySink::finish(int status) { return HttpResponse{status, std::move(body_)}; }

}  // namespace kav::detail
