#include "analysis.h"

#include "game/moves.h"
#include "game/win.h"
#include "search.h"
#include "worker_pool.h"

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace morvanel {

namespace {

// Makes the move of SideToMove onto `cell`, scores it for the pass DepthLimit and takes it
// back: 99 when the move wins at once, else the negated value of the reply, searched with the
// full window. Adds the move and the reply's positions to NodeCount.
template <typename... CallOff>
int32_t ScoreCell(GameState& state, SearchWork& work, int cell, CallOff&... callOff) {
    const int32_t side = state.SideToMove;
    work.NodeCount += 1;
    return WithMove(state, cell, [&] {
        return CheckWin(state, side) ? WinScore - 1
                                     : -Search(state, work, 2, -WinScore, WinScore, callOff...);
    });
}

void AnalyseOnOneThread(GameState& state, int32_t level, bool play, AnalysisObserver& observer,
                        RootAnalysis& analysis) {
    SearchWork work;
    bool winFound = false;
    for (int32_t pass = 1; pass <= level; ++pass) {
        work.DepthLimit = analysis.DepthLimit = pass;
        bool openFound = false;
        for (int k = 1; k <= CellCount; ++k) {
            const int cell = SearchOrder[k - 1];
            observer.CellReached(pass, k);
            if (analysis.RootEval[cell] != 0) continue;
            const int32_t score = ScoreCell(state, work, cell);
            observer.CellScored(pass, cell, score);
            analysis.RootEval[cell] = score;
            if (score == 0) openFound = true;
            if (score > 0) winFound = true;
        }
        analysis.NodeCount = work.NodeCount;
        observer.PassFinished(pass, analysis.NodeCount);
        if (!openFound || (play && winFound)) break;
    }
}

// The analysis on several threads. A cell's searches form a chain: its search in pass p + 1 is
// due as soon as pass p has scored it 0, whether or not the other cells of pass p are done, so
// a free thread may run ahead of the pass that the results are told from, the lowest pass first
// and within a pass the cell that cost most the pass before. What the one-thread analysis would
// do is replayed against the results as they come in: only its searches are counted and told,
// in its order, and the searches of passes that it would not reach are called off.
class SharedAnalysis {
public:
    SharedAnalysis(const GameState& state, int32_t level, bool play, AnalysisObserver& observer,
                   RootAnalysis& analysis)
        : analysis_(analysis), position_(state), observer_(observer), play_(play), level_(level),
          deepestPass_(level) {
        for (int k = 0; k < CellCount; ++k) {
            chains_[k].cell = SearchOrder[k];
            chains_[k].empty = analysis.RootEval[size_t(SearchOrder[k])] == 0;
        }
    }

    void Run(int threads) {
        WorkerCrew crew(threads - 1, [this] { Work(false); });
        try {
            Work(true);
        } catch (...) {
            CallOff();
            throw;
        }
    }

private:
    // One cell's searches, pass by pass.
    struct Chain {
        int cell = 0;
        bool empty = false;
        bool running = false;
        bool closed = false; // its last search gave a score other than 0
        int32_t done = 0;    // the passes whose searches are over
        int32_t score[MaxLevel + 1] = {};
        int32_t nodes[MaxLevel + 1] = {};
    };

    // The steps of the one-thread analysis: ten for each pass, a cell reached (and searched if
    // it is still open) in each of the first nine, the pass's end in the last.
    static constexpr int StepsPerPass = CellCount + 1;
    static int32_t PassOf(int step) { return step / StepsPerPass + 1; }

    // The searching of a thread, and on the calling thread also the telling, until the
    // analysis is over.
    void Work(bool caller) {
        GameState mine = position_;
        std::unique_lock lock(mutex_);
        for (;;) {
            if (caller && told_ < decided_) {
                const int upTo = decided_;
                lock.unlock();
                Tell(upTo);
                lock.lock();
                continue;
            }
            if (over_) return;
            Chain* chain = NextSearch();
            if (chain == nullptr) {
                wake_.wait(lock);
                continue;
            }
            const int32_t pass = chain->done + 1;
            chain->running = true;
            lock.unlock();
            bool calledOff = false;
            int32_t score = 0;
            SearchWork work{pass, 0};
            try {
                score = ScoreCell(mine, work, chain->cell, deepestPass_);
            } catch (const SearchCalledOff&) {
                mine = position_; // the move is still made on it
                calledOff = true;
            }
            lock.lock();
            chain->running = false;
            if (!calledOff) Record(*chain, pass, score, work.NodeCount);
            wake_.notify_all();
        }
    }

    // The search that a free thread takes next, if any is due.
    Chain* NextSearch() {
        const int32_t deepest = deepestPass_.load(std::memory_order_relaxed);
        Chain* next = nullptr;
        for (Chain& c : chains_) {
            if (!c.empty || c.closed || c.running || c.done >= deepest) continue;
            if (next == nullptr || c.done < next->done ||
                (c.done == next->done && c.nodes[c.done] > next->nodes[next->done]))
                next = &c;
        }
        return next;
    }

    void Record(Chain& chain, int32_t pass, int32_t score, int32_t nodes) {
        chain.score[pass] = score;
        chain.nodes[pass] = nodes;
        chain.done = pass;
        chain.closed = score != 0;
        // A win ends a playing analysis with this pass at the latest.
        if (play_ && score > 0 && pass < deepestPass_.load(std::memory_order_relaxed))
            deepestPass_.store(pass, std::memory_order_relaxed);
        Decide();
    }

    // Follows the one-thread analysis as far as the results go.
    void Decide() {
        while (!over_) {
            const int32_t pass = PassOf(decided_);
            const int k = decided_ % StepsPerPass;
            if (k == CellCount) {
                if (!openFound_ || (play_ && winFound_) || pass == level_) {
                    over_ = true;
                    deepestPass_.store(pass, std::memory_order_relaxed);
                } else {
                    openFound_ = false;
                }
            } else {
                const Chain& chain = chains_[k];
                if (chain.empty && pass <= chain.done) {
                    openFound_ = openFound_ || chain.score[pass] == 0;
                    winFound_ = winFound_ || chain.score[pass] > 0;
                } else if (chain.empty && !chain.closed) {
                    return; // its search of this pass is not over yet
                }
            }
            ++decided_;
        }
    }

    // Tells the observer the steps before `upTo`, whose results are all in and stay as they
    // are, and keeps the analysis's results as the one-thread analysis does.
    void Tell(int upTo) {
        for (; told_ < upTo; ++told_) {
            const int32_t pass = PassOf(told_);
            const int k = told_ % StepsPerPass;
            if (k == CellCount) {
                observer_.PassFinished(pass, analysis_.NodeCount);
                continue;
            }
            if (k == 0) analysis_.DepthLimit = pass;
            observer_.CellReached(pass, k + 1);
            const Chain& chain = chains_[k];
            if (analysis_.RootEval[size_t(chain.cell)] != 0) continue;
            analysis_.NodeCount += chain.nodes[pass];
            observer_.CellScored(pass, chain.cell, chain.score[pass]);
            analysis_.RootEval[size_t(chain.cell)] = chain.score[pass];
        }
    }

    // Ends the analysis at once, its results unfinished: the searches stop and no more start.
    void CallOff() {
        const std::lock_guard lock(mutex_);
        over_ = true;
        deepestPass_.store(0, std::memory_order_relaxed);
        wake_.notify_all();
    }

    RootAnalysis& analysis_;   // written by the calling thread only
    const GameState position_; // the position as the analysis found it, read by all
    AnalysisObserver& observer_;
    const bool play_;
    const int32_t level_;
    std::atomic<int32_t> deepestPass_; // searches of deeper passes are not wanted

    std::mutex mutex_;
    std::condition_variable wake_; // a search is over, or the analysis
    Chain chains_[CellCount];      // by place in the visiting order
    int decided_ = 0;              // the steps that the results so far decide
    bool openFound_ = false;       // in the pass being decided
    bool winFound_ = false;
    bool over_ = false;
    int told_ = 0; // the steps told, by the calling thread
};

} // namespace

RootAnalysis AnalyseRoot(const GameState& state, int32_t level, bool play,
                         AnalysisObserver& observer, int threads) {
    RootAnalysis analysis;
    for (int cell = 0; cell < CellCount; ++cell)
        analysis.RootEval[cell] = BoardAt(state, cell) != 0 ? -(WinScore + 1) : 0;
    if (threads <= 1 || level < 1 || level > MaxLevel) {
        GameState position = state;
        AnalyseOnOneThread(position, level, play, observer, analysis);
        return analysis;
    }
    SharedAnalysis shared(state, level, play, observer, analysis);
    shared.Run(threads);
    return analysis;
}

RootAnalysis AnalyseRoot(const GameState& state, int32_t level, bool play,
                         AnalysisObserver& observer) {
    return AnalyseRoot(state, level, play, observer, DefaultAnalysisThreads());
}

RootAnalysis AnalyseRoot(const GameState& state, int32_t level, bool play) {
    AnalysisObserver quiet;
    return AnalyseRoot(state, level, play, quiet);
}

int DefaultAnalysisThreads() {
    static const int threads = MachineThreads();
    return threads;
}

std::string TraceLine(int pass, int cell, int32_t score) {
    return "Depth " + std::to_string(pass) + "   Move " + CellName(cell) + "   Eval " +
           std::to_string(score);
}

} // namespace morvanel
