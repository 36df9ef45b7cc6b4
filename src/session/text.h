#pragma once

// The game's sentences: each one source text in English with its context, and a Translator that
// gives it in the front end's language.

#include <initializer_list>
#include <string>
#include <vector>

namespace morvanel {

// One text of the game as its source has it: the context that groups it for the translators
// (a class of the window's, "Words", "Narrator"), the English text with %1, %2 ... where words
// go in, a note for the translators where the text needs one, and whether a number (%n) decides
// its form.
struct Text {
    const char* context = "";
    const char* source = "";
    const char* comment = nullptr;
    bool counted = false;
};

// The texts are written where they are used, with these markers, which the translation tools
// read as Qt's QT_TRANSLATE_NOOP, QT_TRANSLATE_NOOP3 and QT_TRANSLATE_N_NOOP (see CMakeLists.txt).
#define MORVANEL_TEXT(context, source) (::morvanel::Text{context, source, nullptr, false})
#define MORVANEL_NOTED_TEXT(context, source, comment)                                              \
    (::morvanel::Text{context, source, comment, false})
#define MORVANEL_COUNTED_TEXT(context, source) (::morvanel::Text{context, source, nullptr, true})

// The front end's language.
class Translator {
public:
    virtual ~Translator() = default;
    // The text in this language, its %n replaced by `count` in the count's plural form (for a
    // counted text).
    virtual std::string Translate(const Text& text, int count) const = 0;
};

// English, the texts' own language; a counted text takes its English singular or plural form.
class EnglishTranslator final : public Translator {
public:
    std::string Translate(const Text& text, int count) const override;
};

// The English forms of a counted text, "%n mistake" and "%n mistakes"; the source itself for
// both where the English translation names none.
struct EnglishForms {
    const char* one;
    const char* many;
};
EnglishForms EnglishFormsOf(const Text& text);

// The pattern with %1 ... %9 replaced by the words in order, all in one pass, so that a word
// that holds a % sign stays as it is.
std::string Fill(const std::string& pattern, std::initializer_list<std::string> words);

// The words joined with `separator` between them.
std::string Joined(const std::vector<std::string>& words, const std::string& separator);

// Every %n of `text` replaced by `count`.
std::string WithCount(std::string text, int count);

} // namespace morvanel
