// The game session for a page in the browser, run in a Web Worker: the line protocol behind
// four C functions that the page calls through emscripten's glue.
//
//   mv_set_catalogue(json)  the words of the page's language (see session/catalogue.h); 1 when
//                           the catalogue was read, 0 (and English) when not
//   mv_create(seed)         a new session, its random choices from `seed` (a whole number that
//                           JavaScript holds exactly)
//   mv_run(line)            one command line; the answer's lines joined by '\n', kept until the
//                           next call. Meanwhile each line goes at once, as the command writes
//                           it, to the module's onAnswerLine(line) if the page gave one: the
//                           log's progress lines reach the page while the computer thinks.
//   mv_rehearse()           one step of a short game in a session of its own, which the page
//                           never sees: 1 while steps remain, then 0 (and the session is gone).
//                           The worker runs these while it has no line of the page's to carry
//                           out, so that the browser, which compiles a function at its best
//                           only once it has run it a while, has the search and the session so
//                           before the player's first long answer.

#include "session/catalogue.h"
#include "session/protocol.h"

#include <emscripten.h>

#include <cstdio>
#include <iterator>
#include <memory>
#include <string>

using namespace morvanel;

// Hands one line of the answer under way to the page's worker, on the thread that runs the
// command (the analysis's own threads write no lines).
// clang-format off
EM_JS(void, mv_answer_line, (const char* line), {
    if (typeof Module['onAnswerLine'] === 'function') Module['onAnswerLine'](UTF8ToString(line));
});
// clang-format on

namespace {

// What the page's worker keeps between its calls: one session, its words and the last answer.
struct Page {
    CatalogueTranslator words;
    std::unique_ptr<SessionProtocol> protocol;
    std::string answer;
    std::unique_ptr<SessionProtocol> rehearsal;
    size_t rehearsed = 0; // the rehearsal's lines run
};

// The rehearsal's lines: the computer's answers at a middle level under both rule sets.
constexpr const char* RehearsalLines[] = {
    "option ExpertMode 1",   "level 14", "option OrderedCoins 1", "play 8", "give New",
    "option OrderedCoins 0", "play 8",
};

Page& ThePage() {
    static Page page;
    return page;
}

} // namespace

extern "C" {

int mv_set_catalogue(const char* json) {
    std::string why;
    if (ThePage().words.Read(json == nullptr ? "" : json, why)) return 1;
    std::fprintf(stderr, "morvanel: the catalogue was not read, the words stay English: %s\n",
                 why.c_str());
    return 0;
}

void mv_create(double seed) {
    Page& page = ThePage();
    page.protocol.reset();
    page.protocol = std::make_unique<SessionProtocol>(page.words, uint64_t(seed < 0 ? 0 : seed));
    page.protocol->SetLineSink([](const std::string& line) { mv_answer_line(line.c_str()); });
}

const char* mv_run(const char* line) {
    Page& page = ThePage();
    if (!page.protocol) {
        page.answer = "error no session: mv_create first\n{\"e\":\"done\"}";
        return page.answer.c_str();
    }
    page.answer = Joined(page.protocol->Run(line == nullptr ? "" : line), "\n");
    return page.answer.c_str();
}

int mv_rehearse() {
    Page& page = ThePage();
    if (page.rehearsed == std::size(RehearsalLines)) {
        page.rehearsal.reset();
        return 0;
    }
    if (!page.rehearsal) page.rehearsal = std::make_unique<SessionProtocol>(page.words, 0);
    page.rehearsal->Run(RehearsalLines[page.rehearsed++]);
    return 1;
}

} // extern "C"
