#pragma once

#include <cstddef>
#include <string>

namespace morvanel {

// The most characters of a quotation between its quotes; a longer input is cut and ends in "…".
inline constexpr std::size_t QuotedLength = 40;

// Input echoed in a message, quoted, with control and non-ASCII bytes written as \xNN so that
// the message stays on one line of plain text, and cut after QuotedLength characters so that it
// stays short whatever the input's length; the programs' refusals show what they refuse.
inline std::string Quoted(const std::string& text) {
    static const char* const hex = "0123456789abcdef";
    std::string quoted = "'";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const bool escaped = byte < 0x20 || byte >= 0x7f || c == '\\';
        if (quoted.size() - 1 + (escaped ? 4 : 1) > QuotedLength) return quoted + "…'";
        if (escaped) {
            quoted += "\\x";
            quoted += hex[byte >> 4];
            quoted += hex[byte & 15];
        } else {
            quoted += c;
        }
    }
    return quoted + "'";
}

} // namespace morvanel
