/*
 * Loads a translation catalogue from JSON and looks texts up in it. Reader turns the JSON into a
 * tree of Value nodes, CatalogueTranslator::Read checks that tree and copies its strings into
 * texts_, and Translate finds them again under the key that CatalogueKey builds. Read also settles
 * the plural rule that Translate later uses to pick a form. Whatever the catalogue lacks or leaves
 * empty falls back to the English translator.
 */
#include "catalogue.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace morvanel {

namespace {

// A JSON value as far as a catalogue needs it: strings, arrays of them, objects of them; other
// values are read and kept as nothing.
struct Value {
    enum class Kind { Other, String, Array, Object };
    struct Member; // an object's name and value; a vector may hold a type not yet complete
    Kind kind = Kind::Other;
    std::string text;
    std::vector<Value> items;
    std::vector<Member> fields;

    const Value* Field(const std::string& name) const;
};

// Defined after Value is complete, because it holds a Value by value.
struct Value::Member {
    std::string key;
    Value value;
};

// Returns the first member of that name, or null when there is none, which is also the answer for
// a Value that is no object. The pointer leads into this Value and lasts only as long as it does.
const Value* Value::Field(const std::string& name) const {
    for (const auto& [key, value] : fields)
        if (key == name) return &value;
    return nullptr;
}

// Reads JSON text (RFC 8259) into a Value; the first fault ends the reading with its place.
class Reader {
public:
    // Keeps a reference, so the text must outlive the Reader.
    explicit Reader(const std::string& text) : text_(text) {}

    // Succeeds only when one value fills the whole text, apart from surrounding space. On failure
    // at_ still stands where reading stopped, which gives the byte offset in the reason.
    std::optional<Value> Document(std::string& why) {
        Value value;
        if (ReadValue(value, 0)) {
            SkipSpace();
            if (at_ == text_.size()) return value;
            fault_ = "text after the catalogue";
        }
        why = fault_ + " at byte " + std::to_string(at_);
        return std::nullopt;
    }

private:
    // Deeper nesting than a catalogue has is refused, so that no text exhausts the stack.
    static constexpr int DeepestNesting = 32;

    // Always false, so that a reading method can record its fault and give up in one return
    // statement.
    bool Fail(const char* why) {
        fault_ = why;
        return false;
    }
    void SkipSpace() {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t' ||
                                      text_[at_] == '\n' || text_[at_] == '\r'))
            ++at_;
    }
    // Sets no fault when the character is absent: the caller knows whether that is an error or
    // just the end of a list. The spaces before it stay skipped either way.
    bool Take(char c) {
        SkipSpace();
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }
    bool Word(const char* word) {
        const std::string w(word);
        // compare stops at the end of the text, so a cut-off "tru" simply differs from "true".
        if (text_.compare(at_, w.size(), w) != 0) return Fail("not a JSON value");
        at_ += w.size();
        return true;
    }

    // Chooses the reader by the first character. The outermost value has depth 0 and each array or
    // object adds 1, so depth 32 is still read and 33 is refused. Numbers, true, false and null
    // leave the kind at Other.
    bool ReadValue(Value& value, int depth) {
        if (depth > DeepestNesting) return Fail("nested too deeply");
        SkipSpace();
        if (at_ == text_.size()) return Fail("the text ends");
        switch (text_[at_]) {
        case '{':
            return ReadObject(value, depth);
        case '[':
            return ReadArray(value, depth);
        case '"':
            value.kind = Value::Kind::String;
            return ReadString(value.text);
        case 't':
            return Word("true");
        case 'f':
            return Word("false");
        case 'n':
            return Word("null");
        default:
            return ReadNumber();
        }
    }

    // Expects at_ on the opening brace. Members are kept in the order of the text, repeated names
    // included. After a comma a name must follow, so a trailing comma is refused.
    bool ReadObject(Value& value, int depth) {
        value.kind = Value::Kind::Object;
        ++at_;
        if (Take('}')) return true;
        do {
            SkipSpace();
            std::string key;
            if (at_ == text_.size() || text_[at_] != '"') return Fail("a name expected");
            if (!ReadString(key)) return false;
            if (!Take(':')) return Fail("':' expected");
            Value field;
            if (!ReadValue(field, depth + 1)) return false;
            value.fields.push_back({std::move(key), std::move(field)});
        } while (Take(','));
        return Take('}') || Fail("',' or '}' expected");
    }

    // The empty array is settled before the loop, since the loop demands an item. A trailing comma
    // therefore fails: ReadValue meets the bracket and finds no value.
    bool ReadArray(Value& value, int depth) {
        value.kind = Value::Kind::Array;
        ++at_;
        if (Take(']')) return true;
        do {
            Value item;
            if (!ReadValue(item, depth + 1)) return false;
            value.items.push_back(std::move(item));
        } while (Take(','));
        return Take(']') || Fail("',' or ']' expected");
    }

    // Only steps over the number, as a catalogue has no use for it. Any character that starts no
    // other value also lands here and fails at the first digit test. For "-12.5e+3" it passes the
    // sign, 12, the point with 5, then e, the plus and 3.
    bool ReadNumber() {
        const size_t start = at_;
        if (at_ < text_.size() && text_[at_] == '-') ++at_;
        const auto digits = [this] {
            const size_t from = at_;
            while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9')
                ++at_;
            return at_ > from;
        };
        if (!digits()) return Fail("not a JSON value");
        // The comma operator steps over the point before the digits after it are tested.
        if (at_ < text_.size() && text_[at_] == '.' && (++at_, !digits()))
            return Fail("digits expected");
        if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
            ++at_;
            if (at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-')) ++at_;
            if (!digits()) return Fail("digits expected");
        }
        return at_ > start;
    }

    // Four hexadecimal digits of a \u escape.
    std::optional<uint32_t> Hex4() {
        if (at_ + 4 > text_.size()) return std::nullopt;
        uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = text_[at_++];
            value <<= 4;
            if (c >= '0' && c <= '9')
                value |= uint32_t(c - '0');
            else if (c >= 'a' && c <= 'f')
                value |= uint32_t(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                value |= uint32_t(c - 'A' + 10);
            else
                return std::nullopt;
        }
        return value;
    }

    // Writes a code point as one to four bytes: the lead byte tells the length and each later byte
    // carries six bits. For example, 0xe9 becomes 0xc3 0xa9, from 0xe9 >> 6 = 3 and 0xe9 & 0x3f =
    // 0x29.
    static void AppendUtf8(std::string& out, uint32_t code) {
        if (code < 0x80) {
            out += char(code);
        } else if (code < 0x800) {
            out += char(0xc0 | (code >> 6));
            out += char(0x80 | (code & 0x3f));
        } else if (code < 0x10000) {
            out += char(0xe0 | (code >> 12));
            out += char(0x80 | ((code >> 6) & 0x3f));
            out += char(0x80 | (code & 0x3f));
        } else {
            out += char(0xf0 | (code >> 18));
            out += char(0x80 | ((code >> 12) & 0x3f));
            out += char(0x80 | ((code >> 6) & 0x3f));
            out += char(0x80 | (code & 0x3f));
        }
    }

    // Appends the decoded string to `out` and leaves at_ just past the closing quote. Bytes
    // outside escapes are copied unchanged, so UTF-8 text passes through as it is.
    bool ReadString(std::string& out) {
        ++at_; // the opening quote
        while (at_ < text_.size()) {
            const char c = text_[at_++];
            if (c == '"') return true;
            // Without the cast, bytes from 0x80 up would be negative where char is signed and
            // count as control characters.
            if (static_cast<unsigned char>(c) < 0x20)
                return Fail("a control character in a string");
            if (c != '\\') {
                out += c;
                continue;
            }
            // A backslash as the very last byte leaves the loop and is reported as a missing
            // closing quote.
            if (at_ == text_.size()) break;
            const char escaped = text_[at_++];
            switch (escaped) {
            case '"':
            case '\\':
            case '/':
                out += escaped;
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u': {
                std::optional<uint32_t> code = Hex4();
                if (!code) return Fail("a \\u escape without four hexadecimal digits");
                if (*code >= 0xd800 && *code <= 0xdbff) {
                    // A surrogate pair makes one character beyond the first plane.
                    std::optional<uint32_t> low;
                    if (text_.compare(at_, 2, "\\u") == 0) {
                        at_ += 2;
                        low = Hex4();
                    }
                    if (!low || *low < 0xdc00 || *low > 0xdfff)
                        return Fail("a lone surrogate in a \\u escape");
                    code = 0x10000 + ((*code - 0xd800) << 10) + (*low - 0xdc00);
                } else if (*code >= 0xdc00 && *code <= 0xdfff) {
                    return Fail("a lone surrogate in a \\u escape");
                }
                AppendUtf8(out, *code);
                break;
            }
            default:
                return Fail("an unknown escape in a string");
            }
        }
        return Fail("a string without its closing quote");
    }

    const std::string& text_;
    size_t at_ = 0;
    std::string fault_;
};

// The plural expression without its spaces and outer parentheses: "n!=1", "n>1".
std::string Bare(std::string expression) {
    // Spaces go first so that the parentheses stand at the very ends: " ( n != 1 ) " becomes
    // "(n!=1)" and then "n!=1".
    expression.erase(std::remove(expression.begin(), expression.end(), ' '), expression.end());
    while (expression.size() >= 2 && expression.front() == '(' && expression.back() == ')')
        expression = expression.substr(1, expression.size() - 2);
    return expression;
}

} // namespace

// Both separators are written even without a comment, so a null comment and an empty one give the
// same key.
std::string CatalogueKey(const Text& text) {
    std::string key = text.context;
    key += '\x04';
    key += text.source;
    key += '\x04';
    if (text.comment != nullptr) key += text.comment;
    return key;
}

// Starts by dropping the previous catalogue, so after a failure no texts remain and Translate
// answers in English. The language is stored last, once every text has been accepted.
bool CatalogueTranslator::Read(const std::string& json, std::string& why) {
    language_ = "en";
    plural_ = Plural::OneElseMany;
    texts_.clear();
    const std::optional<Value> document = Reader(json).Document(why);
    if (!document) return false;
    const auto refuse = [&](const char* reason) {
        why = reason;
        texts_.clear();
        return false;
    };
    if (document->kind != Value::Kind::Object) return refuse("the catalogue is no JSON object");
    const Value* language = document->Field("language");
    const Value* plural = document->Field("plural");
    const Value* texts = document->Field("texts");
    if (!language || language->kind != Value::Kind::String || language->text.empty())
        return refuse("the catalogue names no language");
    if (!texts || texts->kind != Value::Kind::Object)
        return refuse("the catalogue has no object \"texts\"");
    if (plural && plural->kind != Value::Kind::String)
        return refuse("the catalogue's \"plural\" is no string");

    // The rule that the catalogue writes, or else the language's own.
    const std::string rule = plural ? Bare(plural->text) : std::string();
    // Two letters are enough for the default rule, so "fr-CA" is treated like "fr".
    const std::string code = language->text.substr(0, 2);
    // A written rule wins over the language's own; an absent or blank one leaves `rule` empty and
    // reaches the last branch.
    if (rule == "n!=1")
        plural_ = Plural::OneElseMany;
    else if (rule == "n>1")
        plural_ = Plural::ZeroOrOneElseMany;
    else if (!rule.empty())
        return refuse("the catalogue's plural rule is neither \"n!=1\" nor \"n>1\"");
    else
        plural_ = code == "fr" ? Plural::ZeroOrOneElseMany : Plural::OneElseMany;

    for (const auto& [key, value] : texts->fields) {
        if (value.kind == Value::Kind::String) {
            // A key that occurs twice keeps its later text.
            texts_.insert_or_assign(key, value.text);
        } else if (value.kind == Value::Kind::Array &&
                   std::all_of(value.items.begin(), value.items.end(), [](const Value& item) {
                       return item.kind == Value::Kind::String;
                   })) {
            // An empty array passes the test above and is stored without forms, which Translate
            // treats as untranslated.
            std::vector<std::string> forms;
            for (const Value& item : value.items)
                forms.push_back(item.text);
            texts_.insert_or_assign(key, std::move(forms));
        } else {
            // One bad entry refuses the whole catalogue, and refuse also clears the texts already
            // stored.
            return refuse("a text of the catalogue is neither a string nor an array of strings");
        }
    }
    language_ = language->text;
    return true;
}

// Gives 0 for the singular form and 1 for the other. The two rules differ at zero: a count of 0
// takes form 0 under n>1 but form 1 under n!=1.
size_t CatalogueTranslator::PluralForm(int count) const {
    if (plural_ == Plural::ZeroOrOneElseMany) return count > 1 ? 1 : 0;
    return count != 1 ? 1 : 0;
}

std::string CatalogueTranslator::Translate(const Text& text, int count) const {
    const auto found = texts_.find(CatalogueKey(text));
    if (found != texts_.end()) {
        std::string translated;
        if (const auto* single = std::get_if<std::string>(&found->second)) {
            translated = *single;
        } else {
            const auto& forms = std::get<std::vector<std::string>>(found->second);
            // An uncounted text takes the first form; a language with fewer forms its last.
            const size_t form = text.counted ? PluralForm(count) : 0;
            // With a single form, a count of 5 asks for form 1 and is held to index 0.
            if (!forms.empty()) translated = forms[std::min(form, forms.size() - 1)];
        }
        // An empty translation counts as none and goes on to the English text.
        if (!translated.empty()) return text.counted ? WithCount(translated, count) : translated;
    }
    return english_.Translate(text, count);
}

} // namespace morvanel
