// morvanel-session-driver: plays command lines of the session's line protocol (see
// session/protocol.h) and writes every line of their answers, so that two builds of the game can
// be held against each other byte for byte.
//
//   morvanel-session-driver [--seed N] [--catalogue FILE] [SCRIPT]
//
// The command lines come from SCRIPT, or from standard input without one, one a line. A line
// "#seed N" is the driver's own: it starts a new session whose random choices come from N.

#include "session/catalogue.h"
#include "session/protocol.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include <unistd.h>

using namespace morvanel;

namespace {

// Writes all of text to standard output. Under node, standard output may be a pipe in
// non-blocking mode, which refuses a write while the reader is behind: the write is tried again.
bool WriteAll(const std::string& text) {
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(STDOUT_FILENO, text.data() + written, text.size() - written);
        if (n > 0) {
            written += static_cast<std::size_t>(n);
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        } else if (!(n < 0 && errno == EINTR)) {
            return false;
        }
    }
    return true;
}

int Usage() {
    std::fputs("usage: morvanel-session-driver [--seed N] [--catalogue FILE] [SCRIPT]\n", stderr);
    return 2;
}

bool Seed(const std::string& text, uint64_t& seed) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
    errno = 0;
    seed = std::strtoull(text.c_str(), nullptr, 10);
    return errno == 0;
}

} // namespace

int main(int argc, char** argv) {
    uint64_t seed = 1;
    std::string catalogue, script;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--seed" && i + 1 < argc) {
            if (!Seed(argv[++i], seed)) return Usage();
        } else if (arg == "--catalogue" && i + 1 < argc) {
            catalogue = argv[++i];
        } else if (arg.empty() || arg[0] == '-' || !script.empty()) {
            return Usage();
        } else {
            script = arg;
        }
    }

    CatalogueTranslator words;
    if (!catalogue.empty()) {
        std::ifstream file(catalogue, std::ios::binary);
        std::stringstream json;
        json << file.rdbuf();
        std::string why;
        if (!file || !words.Read(json.str(), why)) {
            std::fprintf(stderr, "morvanel-session-driver: %s is no catalogue: %s\n",
                         catalogue.c_str(), file ? why.c_str() : std::strerror(errno));
            return 1;
        }
    }
    std::ifstream file;
    if (!script.empty()) {
        file.open(script, std::ios::binary);
        if (!file) {
            std::fprintf(stderr, "morvanel-session-driver: cannot read %s: %s\n", script.c_str(),
                         std::strerror(errno));
            return 1;
        }
    }
    std::istream& in = script.empty() ? std::cin : file;

    auto protocol = std::make_unique<SessionProtocol>(words, seed);
    std::string line, out;
    bool failed = false;
    while (!failed && std::getline(in, line)) {
        if (line.rfind("#seed ", 0) == 0 && Seed(line.substr(6), seed)) {
            protocol.reset();
            protocol = std::make_unique<SessionProtocol>(words, seed);
            continue;
        }
        out.clear();
        for (const std::string& answer : protocol->Run(line))
            out += answer + '\n';
        failed = !WriteAll(out);
    }
    if (failed) {
        std::fprintf(stderr, "morvanel-session-driver: writing the answers failed\n");
        return 1;
    }
    return 0;
}
