// The root analysis on several threads against the same analysis on one: the same results and
// counts, every report in the same order and told on the calling thread, with the state that
// the one-thread analysis shows at that moment; and the helper threads behind it.

#include "engine/analysis.h"
#include "engine/worker_pool.h"
#include "support/test_support.h"

#include <QTest>

#include <atomic>
#include <mutex>
#include <set>
#include <thread>

using namespace morvanel;

namespace {

// Every report of an analysis as text.
class EventLog final : public AnalysisObserver {
public:
    void CellReached(int pass, int k) override {
        Add("reach " + std::to_string(pass) + "/" + std::to_string(k));
    }
    void CellScored(int pass, int cell, int32_t score) override {
        Add(TraceLine(pass, cell, score));
    }
    void PassFinished(int pass, int32_t nodeCount) override {
        Add("pass " + std::to_string(pass) + " nodes " + std::to_string(nodeCount));
    }

    std::vector<std::string> events;
    bool elsewhere = false; // a report came on another thread than the caller's

private:
    void Add(const std::string& event) {
        if (std::this_thread::get_id() != caller_) elsewhere = true;
        events.push_back(event);
    }

    const std::thread::id caller_ = std::this_thread::get_id();
};

// What an analysis leaves behind and tells.
struct Outcome {
    RootAnalysis result;
    std::vector<std::string> events;
    bool elsewhere = false;
};

Outcome Analyse(const AnalysisCase& c, int threads, int32_t shareFrom = DefaultShareFrom) {
    Outcome outcome;
    EventLog log;
    outcome.result = AnalyseRoot(c.state, c.level, c.play, log, threads, shareFrom);
    outcome.events = std::move(log.events);
    outcome.elsewhere = log.elsewhere;
    return outcome;
}

// The two outcomes differ in nothing that an analysis leaves or tells; an empty text when so.
std::string Difference(const Outcome& one, const Outcome& many) {
    if (many.elsewhere) return "a report came on another thread";
    if (many.events != one.events) {
        size_t i = 0;
        while (i < one.events.size() && i < many.events.size() && one.events[i] == many.events[i])
            ++i;
        return "report " + std::to_string(i) +
               " differs: " + (i < one.events.size() ? one.events[i] : "(none)") + " against " +
               (i < many.events.size() ? many.events[i] : "(none)");
    }
    if (many.result.RootEval != one.result.RootEval) return "other scores";
    if (many.result.NodeCount != one.result.NodeCount) return "another node count";
    if (many.result.DepthLimit != one.result.DepthLimit) return "another last pass";
    return {};
}

// Throws at the end of a given pass.
class ThrowingObserver final : public AnalysisObserver {
public:
    explicit ThrowingObserver(int pass) : pass_(pass) {}
    void PassFinished(int pass, int32_t) override {
        if (pass == pass_) throw std::runtime_error("stop");
    }

private:
    int pass_;
};

// The empty board to be analysed.
AnalysisCase EmptyBoard(bool ordered, bool play, int level) {
    AnalysisCase c;
    c.state.OrderedCoins = ordered;
    c.level = level;
    c.play = play;
    return c;
}

} // namespace

class TestThreads : public QObject {
    Q_OBJECT

private slots:
    void sameAsOneThread_data();
    void sameAsOneThread();
    void deepAnalysesAsOnOneThread_data();
    void deepAnalysesAsOnOneThread();
    void observerThatThrowsStopsEveryThread();
    void analysesOnTwoThreadsAtOnce();

    void crewRunsTheJobBesideTheCaller();
    void crewInsideACrewGetsNoHelpers();
};

void TestThreads::sameAsOneThread_data() {
    QTest::addColumn<int>("threads");
    QTest::addColumn<int>("shareFrom");
    QTest::newRow("two threads") << 2 << DefaultShareFrom;
    QTest::newRow("three threads") << 3 << DefaultShareFrom;
    QTest::newRow("more threads than the machine has processors")
        << MachineThreads() + 2 << DefaultShareFrom;
    // Idle threads search replies from pass 3 on: many more replies handed out, among them
    // replies whose window was foreseen wrongly and that are searched again, and replies
    // called off.
    QTest::newRow("two threads, replies shared from pass 3") << 2 << 3;
    QTest::newRow("five threads, replies shared from pass 3") << 5 << 3;
}

// Random positions of both rule sets, both modes and levels up to 12.
void TestThreads::sameAsOneThread() {
    QFETCH(int, threads);
    QFETCH(int, shareFrom);
    SeededRandom random(2024);
    int64_t nodes = 0;
    for (int i = 0; i < 300; ++i) {
        const AnalysisCase c = RandomAnalysisCase(random, 12);
        const Outcome one = Analyse(c, 1);
        const std::string difference = Difference(one, Analyse(c, threads, shareFrom));
        QVERIFY2(difference.empty(), (Describe(c, i) + ": " + difference).c_str());
        nodes += one.result.NodeCount;
    }
    // The positions must make the threads work, not only end at once.
    QVERIFY2(nodes > 1'000'000, qPrintable(QString::number(nodes)));
}

void TestThreads::deepAnalysesAsOnOneThread_data() {
    QTest::addColumn<bool>("ordered");
    QTest::addColumn<bool>("play");
    QTest::addColumn<int>("level");
    // Passes that end with a win while other cells are still open, so that the searches that
    // ran ahead into the next pass are called off; and analyses that run to their last pass.
    QTest::newRow("free rules, play at level 15 ends in pass 13") << false << true << 15;
    QTest::newRow("free rules, analysis to level 15") << false << false << 15;
    QTest::newRow("ordered coins, play at level 18 ends in pass 17") << true << true << 18;
}

void TestThreads::deepAnalysesAsOnOneThread() {
    QFETCH(bool, ordered);
    QFETCH(bool, play);
    QFETCH(int, level);
    const AnalysisCase c = EmptyBoard(ordered, play, level);
    const std::string difference = Difference(Analyse(c, 1), Analyse(c, 2));
    QVERIFY2(difference.empty(), difference.c_str());
}

// An observer's exception reaches the caller; the helpers stop, and the next analysis has them
// again.
void TestThreads::observerThatThrowsStopsEveryThread() {
    ThrowingObserver observer(12);
    QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                             AnalyseRoot(StartUpState(), 20, false, observer, 2));

    const AnalysisCase c = EmptyBoard(false, true, 13);
    const std::string difference = Difference(Analyse(c, 1), Analyse(c, 2));
    QVERIFY2(difference.empty(), difference.c_str());
    WorkerCrew crew(1, [] {});
    QCOMPARE(crew.Helpers(), 1);
}

// Two callers at once: one of them may have the helpers, both get the results of one thread.
void TestThreads::analysesOnTwoThreadsAtOnce() {
    const AnalysisCase cases[2] = {EmptyBoard(false, false, 14), EmptyBoard(true, true, 16)};
    Outcome one[2], many[2];
    for (int i = 0; i < 2; ++i)
        one[i] = Analyse(cases[i], 1);
    std::thread other([&] { many[1] = Analyse(cases[1], 3); });
    many[0] = Analyse(cases[0], 3);
    other.join();
    for (int i = 0; i < 2; ++i) {
        const std::string difference = Difference(one[i], many[i]);
        QVERIFY2(difference.empty(), difference.c_str());
    }
}

void TestThreads::crewRunsTheJobBesideTheCaller() {
    std::mutex mutex;
    std::multiset<std::thread::id> ran;
    {
        WorkerCrew crew(3, [&] {
            const std::lock_guard lock(mutex);
            ran.insert(std::this_thread::get_id());
        });
        QCOMPARE(crew.Helpers(), 3);
    }
    // The crew is gone only once every helper has returned.
    QCOMPARE(ran.size(), size_t(3));
    QCOMPARE(ran.count(std::this_thread::get_id()), size_t(0));
}

// A crew made while another holds the pool, on the caller's thread or a helper's, gets no
// helpers; once the first is gone the pool serves again.
void TestThreads::crewInsideACrewGetsNoHelpers() {
    std::atomic<int> innerHelpers{-1};
    {
        WorkerCrew outer(1, [&] { innerHelpers = WorkerCrew(1, [] {}).Helpers(); });
        QCOMPARE(outer.Helpers(), 1);
        QCOMPARE(WorkerCrew(2, [] {}).Helpers(), 0);
    }
    QCOMPARE(innerHelpers.load(), 0);
    QCOMPARE(WorkerCrew(2, [] {}).Helpers(), 2);
}

QTEST_APPLESS_MAIN(TestThreads)
#include "test_threads.moc"
