/*
 * Produces the English wording of the game's sentences and the small string work that any language
 * needs. A counted text is looked up by context, source and comment, takes its singular or plural
 * form, and then gets its number in place of %n. The numbered places %1 to %9 stay in the result,
 * for Fill to replace afterwards.
 */
#include "text.h"

#include <cstring>
#include <vector>

namespace morvanel {

namespace {

// The counted texts of the English translation (translations/morvanel_en.ts), made into a
// table when the game is built.
struct EnglishEntry {
    const char* context;
    const char* source;
    const char* comment;
    const char* one;
    const char* many;
};

} // namespace

} // namespace morvanel

#include "english_forms.inc"

namespace morvanel {

// A null field equals an empty one in the comparison, and the first matching entry wins.
EnglishForms EnglishFormsOf(const Text& text) {
    const auto same = [](const char* a, const char* b) {
        return (a == nullptr ? "" : a) == std::string(b == nullptr ? "" : b);
    };
    for (const EnglishEntry& entry : EnglishCountedTexts)
        if (same(entry.context, text.context) && same(entry.source, text.source) &&
            same(entry.comment, text.comment))
            return {entry.one, entry.many};
    return {text.source, text.source};
}

std::string EnglishTranslator::Translate(const Text& text, int count) const {
    if (!text.counted) return text.source;
    const EnglishForms forms = EnglishFormsOf(text);
    // Just 1 takes the singular; 0 and negative counts take the plural.
    return WithCount(count == 1 ? forms.one : forms.many, count);
}

std::string Fill(const std::string& pattern, std::initializer_list<std::string> words) {
    const std::vector<std::string> list(words);
    std::string filled;
    filled.reserve(pattern.size());
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // A % stays as it is without a digit from 1 to 9 after it, or with one beyond the list.
        // One digit is read, so %12 is the first word followed by a 2.
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const size_t index = size_t(pattern[i + 1] - '1');
            if (index < list.size()) {
                filled += list[index];
                ++i;
                continue;
            }
        }
        filled += c;
    }
    return filled;
}

std::string Joined(const std::vector<std::string>& words, const std::string& separator) {
    std::string joined;
    for (size_t i = 0; i < words.size(); ++i)
        joined += (i ? separator : std::string()) + words[i];
    return joined;
}

std::string WithCount(std::string text, int count) {
    const std::string number = std::to_string(count);
    for (size_t at = text.find("%n"); at != std::string::npos; at = text.find("%n", at)) {
        text.replace(at, 2, number);
        // The search goes on behind the inserted number.
        at += number.size();
    }
    return text;
}

} // namespace morvanel
