#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kav {

// Where and why a JSON text (RFC 8259, UTF-8) is malformed, for the faults the fast reader only reports by kind.
struct JsonFault {
    std::size_t offset = 0;
    std::string_view message;
};

// The first fault of the text as a whole: invalid UTF-8, a control character in a string, a string or brackets
// left open at the end, text after the first value.
std::optional<JsonFault> firstTextFault(std::string_view text);
// The text with every such fault covered (a stand-in byte, blanks after the first value, the quote and brackets
// a text cut short lacks), so that the rest of it can be read to find where the first one lies. Offsets of the
// text are unchanged.
std::string withTextFaultsCovered(std::string_view text);

// The first malformed escape of the string whose opening quote is at `quote` in `text`.
JsonFault escapeFault(std::string_view text, std::size_t quote);

}  // namespace kav
