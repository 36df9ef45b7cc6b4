#include "analysis.h"

#include "game/moves.h"
#include "game/win.h"
#include "search.h"
#include "worker_pool.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <condition_variable>
#include <mutex>

namespace morvanel {

namespace {

// Makes the move of SideToMove onto `cell`, scores it and takes it back: 99 when the move wins
// at once, else the negated value that `valueReplies()` gives the position after it. Adds the
// move's position to NodeCount.
template <typename ValueReplies>
int32_t ScoreMove(GameState& state, SearchWork& work, int cell, ValueReplies&& valueReplies) {
    const int32_t side = state.SideToMove;
    work.NodeCount += 1;
    return WithMove(state, cell,
                    [&] { return CheckWin(state, side) ? WinScore - 1 : -valueReplies(); });
}

// ScoreMove for the pass DepthLimit, the reply searched with the full window; adds the reply's
// positions to NodeCount too.
template <typename... CallOff>
int32_t ScoreCell(GameState& state, SearchWork& work, int cell, CallOff&... callOff) {
    return ScoreMove(state, work, cell,
                     [&] { return Search(state, work, 2, -WinScore, WinScore, callOff...); });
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
//
// Late in an analysis, and in many positions of a game, fewer cells are open than there are
// threads. So in the deep passes a cell's search hands out the replies to its move one by one,
// and a thread with nothing else to do takes one. The one-thread search gives each reply the
// window that the replies before it leave; a reply taken before they are all in is searched
// under the window foreseen from the results so far and those of the same replies in the pass
// before (which almost always holds), and searched again if it did not hold. Only the searches
// made under the one-thread window are counted.
class SharedAnalysis {
public:
    SharedAnalysis(const GameState& state, int32_t level, bool play, AnalysisObserver& observer,
                   RootAnalysis& analysis, int32_t shareFrom)
        : analysis_(analysis), position_(state), observer_(observer), play_(play), level_(level),
          shareFrom_(shareFrom), deepestPass_(level) {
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
    // A reply to a cell's move, in the order in which the search tries them.
    struct Reply {
        enum class Stage { Open, Running, Done };
        int cell = 0;
        Stage stage = Stage::Open;
        int32_t alpha = 0; // the lower end of the window it is searched under
        int32_t value = 0; // for the side that replies
        int32_t nodes = 0;
    };

    // The replies of one search of a cell, while they are handed out.
    struct SharedReplies {
        int count = 0;
        Reply replies[CellCount];
        int accepted = 0; // the replies before it were searched under the one-thread window
        int32_t alpha = -WinScore;      // which is this for the reply `accepted`
        int32_t best = -(WinScore + 1); // the best value accepted
        int32_t nodes = 1;              // the position after the move, and the replies accepted
        int running = 0;                // the threads searching one of them
        bool closed = false;            // the search was called off: no reply is taken
    };

    // One cell's searches, pass by pass.
    struct Chain {
        int cell = 0;
        bool empty = false;
        bool running = false;
        bool closed = false; // its last search gave a score other than 0
        int32_t done = 0;    // the passes whose searches are over
        int32_t score[MaxLevel + 1] = {};
        int32_t nodes[MaxLevel + 1] = {};
        SharedReplies* shared = nullptr; // the running search's replies, when handed out
        bool valuesKnown = false; // the replies' values and counts in the last search handed out
        int32_t lastValue[CellCount] = {};
        int32_t lastNodes[CellCount] = {};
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
                if (Chain* busy = RepliesToHelp())
                    Help(lock, mine, *busy);
                else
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
                score = pass >= shareFrom_ ? ScoreSharingReplies(mine, work, *chain)
                                           : ScoreCell(mine, work, chain->cell, deepestPass_);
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

    // ScoreCell for the pass DepthLimit of `work`, the replies to the move handed out to any
    // thread that has nothing else to do.
    int32_t ScoreSharingReplies(GameState& state, SearchWork& work, Chain& chain) {
        return ScoreMove(state, work, chain.cell, [&] {
            // No reply wins at once: the second pass would have found the cell lost.
            SharedReplies shared;
            for (const int cell : SearchOrder) {
                if (BoardAt(state, cell) != 0) continue;
                assert(!WithMove(state, cell, [&, replySide = CoinOwner(state.NextCoin)] {
                    return CheckWin(state, replySide);
                }));
                shared.replies[shared.count++].cell = cell;
            }
            std::unique_lock lock(mutex_);
            chain.shared = &shared;
            wake_.notify_all();
            try {
                while (shared.accepted < shared.count) {
                    const int k = TakeReply(chain, shared, false);
                    if (k < 0)
                        wake_.wait(lock);
                    else
                        SearchReply(lock, state, work.DepthLimit, shared, k);
                }
            } catch (const SearchCalledOff&) {
                shared.closed = true;
                while (shared.running > 0)
                    wake_.wait(lock);
                chain.shared = nullptr;
                throw;
            }
            chain.shared = nullptr;
            chain.valuesKnown = true;
            for (int k = 0; k < shared.count; ++k) {
                chain.lastValue[k] = shared.replies[k].value;
                chain.lastNodes[k] = shared.replies[k].nodes;
            }
            work.NodeCount += shared.nodes;
            return shared.best;
        });
    }

    // The chain whose running search has a reply for a thread to take, the lowest pass first.
    Chain* RepliesToHelp() {
        Chain* next = nullptr;
        for (Chain& c : chains_) {
            const SharedReplies* shared = c.shared;
            if (shared == nullptr || shared->closed || (next != nullptr && c.done >= next->done))
                continue;
            for (int k = shared->accepted; k < shared->count; ++k)
                if (shared->replies[k].stage == Reply::Stage::Open) {
                    next = &c;
                    break;
                }
        }
        return next;
    }

    // Searches a reply of `chain`'s running search on the thread's own copy of the position.
    void Help(std::unique_lock<std::mutex>& lock, GameState& mine, Chain& chain) {
        SharedReplies& shared = *chain.shared;
        const int32_t pass = chain.done + 1;
        const int k = TakeReply(chain, shared, true);
        assert(k >= 0);
        try {
            WithMove(mine, chain.cell, [&] { SearchReply(lock, mine, pass, shared, k); });
        } catch (const SearchCalledOff&) {
            mine = position_; // the moves are still made on it
        }
    }

    // Takes an open reply, if any, for the caller to search under the window foreseen for it:
    // the one-thread search's own when every reply before it is accepted. The thread whose
    // search it is takes the first in their order, whose window is then mostly known, so that
    // it seldom searches in vain; a helper takes the one that cost most the pass before, so
    // that the last replies to be searched are small and the threads end together.
    int TakeReply(const Chain& chain, SharedReplies& shared, bool costliest) {
        if (shared.closed) return -1;
        int taken = -1;
        int32_t alpha = shared.alpha, takenAlpha = 0;
        for (int k = shared.accepted; k < shared.count; ++k) {
            const Reply& reply = shared.replies[k];
            if (reply.stage == Reply::Stage::Open &&
                (taken < 0 || (costliest && chain.lastNodes[k] > chain.lastNodes[taken]))) {
                taken = k;
                takenAlpha = alpha;
            }
            // A reply that is not in yet is foreseen to score as it did the pass before.
            if (reply.stage == Reply::Stage::Done)
                alpha = std::max(alpha, reply.value);
            else if (chain.valuesKnown)
                alpha = std::max(alpha, chain.lastValue[k]);
            else
                alpha = std::max(alpha, 0);
        }
        if (taken >= 0) {
            shared.replies[taken].stage = Reply::Stage::Running;
            shared.replies[taken].alpha = takenAlpha;
            ++shared.running;
        }
        return taken;
    }

    // Searches reply k, taken by this thread, where `state` stands after the cell's move, in the
    // pass `pass`; called and left with the lock held. Throws SearchCalledOff when the search
    // was, leaving the reply open.
    void SearchReply(std::unique_lock<std::mutex>& lock, GameState& state, int32_t pass,
                     SharedReplies& shared, int k) {
        Reply& reply = shared.replies[k];
        const int32_t alpha = reply.alpha;
        lock.unlock();
        SearchWork work{pass, 0};
        int32_t value = 0;
        bool calledOff = false;
        try {
            value = WithMove(state, reply.cell, [&] {
                return -Search(state, work, 3, -WinScore, -alpha, deepestPass_);
            });
        } catch (const SearchCalledOff&) {
            calledOff = true;
        }
        lock.lock();
        --shared.running;
        if (calledOff) {
            reply.stage = Reply::Stage::Open;
        } else {
            reply.stage = Reply::Stage::Done;
            reply.value = value;
            reply.nodes = work.NodeCount;
            Accept(shared);
        }
        wake_.notify_all();
        if (calledOff) throw SearchCalledOff();
    }

    // Accepts the replies that are in, in their order, as long as each was searched under the
    // window that the ones before it leave; the first that was not is opened again.
    static void Accept(SharedReplies& shared) {
        while (shared.accepted < shared.count) {
            Reply& reply = shared.replies[shared.accepted];
            if (reply.stage != Reply::Stage::Done) return;
            if (reply.alpha != shared.alpha) {
                reply.stage = Reply::Stage::Open;
                return;
            }
            shared.nodes += reply.nodes;
            shared.best = std::max(shared.best, reply.value);
            shared.alpha = std::max(shared.alpha, reply.value);
            ++shared.accepted;
        }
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
    const int32_t shareFrom_;          // the passes whose searches hand out their replies
    std::atomic<int32_t> deepestPass_; // searches of deeper passes are not wanted

    std::mutex mutex_;
    std::condition_variable wake_; // a search or a reply is over or handed out, or the analysis
    Chain chains_[CellCount];      // by place in the visiting order
    int decided_ = 0;              // the steps that the results so far decide
    bool openFound_ = false;       // in the pass being decided
    bool winFound_ = false;
    bool over_ = false;
    int told_ = 0; // the steps told, by the calling thread
};

} // namespace

RootAnalysis AnalyseRoot(const GameState& state, int32_t level, bool play,
                         AnalysisObserver& observer, int threads, int32_t shareFrom) {
    RootAnalysis analysis;
    for (int cell = 0; cell < CellCount; ++cell)
        analysis.RootEval[cell] = BoardAt(state, cell) != 0 ? -(WinScore + 1) : 0;
    if (threads <= 1 || level < 1 || level > MaxLevel) {
        GameState position = state;
        AnalyseOnOneThread(position, level, play, observer, analysis);
        return analysis;
    }
    SharedAnalysis shared(state, level, play, observer, analysis, std::max(shareFrom, 3));
    shared.Run(threads);
    return analysis;
}

RootAnalysis AnalyseRoot(const GameState& state, int32_t level, bool play,
                         AnalysisObserver& observer, int threads) {
    return AnalyseRoot(state, level, play, observer, threads, DefaultShareFrom);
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
