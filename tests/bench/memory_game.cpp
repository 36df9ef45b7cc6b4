// A long game in the window with Analyze Mode on, for scripts/memory-soak: expert mode and setup
// mode, so that the program plays both sides, never a winning move, at the window's own level,
// and every move is followed by the scores of the empty cells. Prints the resident memory at
// the start, after the warm-up, every 250 moves and at the end.
//
//   memory-game [moves] [--events]   (default 1500 moves; --events delivers the posted events
//                                     after every move, as a player's window does between clicks)

#include "look.h"
#include "support/resident_memory.h"
#include "support/window_driver.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace morvanel;

namespace {

// The moves after which the memory counts as warmed up.
constexpr int WarmUpMoves = 250;

// Prints one memory line of the form scripts/memory-soak reads.
void ReportMemory(const char* when, int move) {
    std::printf("memory %s: step %d, resident %ld kB\n", when, move, ResidentKb());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    int moves = 1500;
    bool deliverEvents = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--events") == 0)
            deliverEvents = true;
        else
            moves = std::atoi(argv[i]);
    }
    QApplication app(argc, argv);
    SetUpLook();
    Window win;
    win.setBox("chkExpert", true);
    win.setBox("chkSetup", true);
    win.setBox("chkAnalyze", true);
    ReportMemory("start", 0);
    for (int move = 1; move <= moves; ++move) {
        const int cell = QuietCell(win.state());
        if (cell < 0) {
            std::fprintf(stderr, "memory-game: every move wins at move %d\n", move);
            return 1;
        }
        win.click(win.cellAt(cell));
        if (deliverEvents) QCoreApplication::sendPostedEvents();
        if (move == WarmUpMoves && move < moves) ReportMemory("warm", move);
        if (move % 250 == 0 && move != WarmUpMoves && move < moves) ReportMemory("at", move);
    }
    ReportMemory("end", moves);
    return 0;
}
