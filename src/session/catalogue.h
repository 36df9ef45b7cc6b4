#pragma once

// The game's words from a catalogue in JSON, as a page in the browser gets them: made from a
// language's translation when the site is built.

#include "session/text.h"

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace morvanel {

// A language read from its catalogue:
//
//   {"language":"de","plural":"n!=1",
//    "texts":{"<context>\u0004<source>\u0004<comment or empty>":"text" or ["form0","form1"]}}
//
// A counted text takes the form that the language's plural rule picks: form 0 for one and
// form 1 for any other number in English, German and Spanish ("n!=1"), form 0 for zero and one
// in French ("n>1"). A text that the catalogue lacks, or holds empty, stays English, as the
// English translator gives it. Without a catalogue every text is English.
class CatalogueTranslator final : public Translator {
public:
    // Replaces the texts with the catalogue's; false (and the texts English again) when `json`
    // is no catalogue, with the reason in `why`.
    bool Read(const std::string& json, std::string& why);

    // The catalogue's language ("de"), "en" without one.
    const std::string& LanguageCode() const { return language_; }
    // The form of a counted text that `count` takes in this language.
    size_t PluralForm(int count) const;

    std::string Translate(const Text& text, int count) const override;

private:
    enum class Plural { OneElseMany, ZeroOrOneElseMany };
    using Entry = std::variant<std::string, std::vector<std::string>>;

    std::string language_ = "en";
    Plural plural_ = Plural::OneElseMany;
    std::map<std::string, Entry, std::less<>> texts_;
    EnglishTranslator english_;
};

// The key of a text in a catalogue: its context, source and comment (empty when it has none),
// U+0004 between them.
std::string CatalogueKey(const Text& text);

} // namespace morvanel
