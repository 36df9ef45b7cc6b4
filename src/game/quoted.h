#pragma once

#include <string>

// Input echoed in a message, quoted, with control and non-ASCII bytes written as \xNN so that
// the message stays on one line of plain text; the programs' refusals show what they refuse.
inline std::string Quoted(const std::string& text) {
    static const char* const hex = "0123456789abcdef";
    std::string quoted = "'";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x7f || c == '\\') {
            quoted += "\\x";
            quoted += hex[byte >> 4];
            quoted += hex[byte & 15];
        } else {
            quoted += c;
        }
    }
    return quoted + "'";
}
