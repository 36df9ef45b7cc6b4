// The session's line protocol and the words from a JSON catalogue: what a line answers, how odd
// text comes out, and what a front end that draws only from the lines ends up showing.

#include "session/catalogue.h"
#include "session/commands.h"
#include "session/protocol.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <QRegularExpression>

#include <map>
#include <random>

using namespace morvanel;

namespace {

// The English words for the protocols of all tests but the last, which brings a catalogue.
// catalogueForms also measures by it what an untranslated counted text should be. At namespace
// scope it outlives each protocol that a test function builds.
const EnglishTranslator English;

// Bad JSON and a JSON array both give an empty object, so callers need no branch for failure:
// value("e") on it is undefined, and its toString() gives the default passed to it.
QJsonObject Parsed(const std::string& line) {
    QJsonParseError fault;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(line), &fault);
    if (fault.error != QJsonParseError::NoError || !document.isObject()) return {};
    return document.object();
}

// The kinds of the answer's lines, "error" for an error line, "?" for one that is no JSON object.
QStringList Kinds(const std::vector<std::string>& lines) {
    QStringList kinds;
    for (const std::string& line : lines) {
        // rfind with position 0 can match only at the start, so this is a prefix test. The space
        // belongs to the prefix: a bare "error" would go on to the JSON branch and come out as
        // "?".
        if (line.rfind("error ", 0) == 0)
            kinds << "error";
        else
            kinds << Parsed(line).value("e").toString("?");
    }
    return kinds;
}

// The answer's lines of one kind.
QList<QJsonObject> Of(const std::vector<std::string>& lines, const QString& kind) {
    QList<QJsonObject> found;
    // A line that does not parse has no "e" and is passed over without a word. Tests read the
    // result with value(0), which gives an empty object when nothing was found, so a missing line
    // fails a comparison instead of indexing past the end.
    for (const std::string& line : lines)
        if (const QJsonObject object = Parsed(line); object.value("e") == kind) found << object;
    return found;
}

// All the lines of a script, one command line after the other.
std::vector<std::string> RunAll(SessionProtocol& protocol, const QStringList& script) {
    std::vector<std::string> all;
    for (const QString& line : script) {
        const std::vector<std::string> answer = protocol.Run(line.toStdString());
        // The closing "done" of each command stays in, so two runs of one script can be compared
        // line by line.
        all.insert(all.end(), answer.begin(), answer.end());
    }
    return all;
}

// A front end that draws only from the lines: the cells, the log, the options and the status
// as the events left them.
struct Drawn {
    // Follow assigns by index, so the nine places must exist beforehand, as many as CellCount, up
    // to which stateIsWhatTheEventsDrew reads them. An empty object marks a cell no event has told
    // of yet.
    QJsonArray cells =
        QJsonArray{QJsonObject{}, QJsonObject{}, QJsonObject{}, QJsonObject{}, QJsonObject{},
                   QJsonObject{}, QJsonObject{}, QJsonObject{}, QJsonObject{}};
    QJsonArray log;
    QJsonObject options;
    // Kept apart from the options because the event for Level carries a number under "level" and
    // not a flag under "on".
    int level = 0;
    QJsonObject status;

    // Lines must come in the order they were written, as a later event replaces what an earlier
    // one left. Kinds without a branch, such as "say", "told" or "done", change nothing, and
    // neither does an error line, which parses to an empty object.
    void Follow(const std::string& line) {
        const QJsonObject event = Parsed(line);
        const QString kind = event.value("e").toString();
        if (kind == "cell") {
            // The whole event replaces the old one and is not merged into it, so a mark or score
            // from an earlier event is gone when the next event for that cell does not carry it.
            cells[event.value("cell").toInt()] = event;
        } else if (kind == "log") {
            log.append(event.value("line"));
        } else if (kind == "logCleared") {
            log = {};
        } else if (kind == "option" && event.contains("level")) {
            // This branch must stand before the plain option branch. With the two swapped, the
            // event for Level would be stored among the options, where it has no "on" to give, and
            // the number here would stay as it was.
            level = event.value("level").toInt();
        } else if (kind == "option") {
            options[event.value("option").toString()] = event.value("on");
        } else if (kind == "status") {
            status = event;
        }
    }
};

} // namespace

// Qt Test runs the private slots one by one, and a slot whose name ends in _data supplies the rows
// for the slot named without it. The tests share no protocol or translator that they change, so
// none depends on an earlier one having run.
class TestProtocol : public QObject {
    Q_OBJECT

private slots:
    void jsonStrings_data();
    void jsonStrings();
    void pastedTextOfAMegabyte();
    void commandLines_data();
    void commandLines();
    void malformedLines_data();
    void malformedLines();
    void stateIsWhatTheEventsDrew();
    void copiedGameReadsBack();
    void commandsTable();
    void linesHeardAsTheyAreWritten();
    void catalogueForms_data();
    void catalogueForms();
    void catalogueRefused_data();
    void catalogueRefused();
    void catalogueWordsInTheAnswers();
};

// The columns are byte arrays because some rows are not valid UTF-8. A QString column would
// already have replaced the odd bytes before JsonString saw them.
void TestProtocol::jsonStrings_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("json");
    QTest::newRow("plain") << QByteArray("Blue to move") << QByteArray(R"("Blue to move")");
    QTest::newRow("quotes, backslash")
        << QByteArray(R"(a "b" \c\)") << QByteArray(R"("a \"b\" \\c\\")");
    QTest::newRow("controls") << QByteArray("\t\n\r\x01\x1f\x7f", 6)
                              << QByteArray(R"("\u0009\u000a\u000d\u0001\u001f\u007f")");
    // The length is given because without it the array would end at the NUL and hold just "a".
    QTest::newRow("nul") << QByteArray("a\0b", 3) << QByteArray(R"("a\u0000b")");
    QTest::newRow("utf-8 kept") << QByteArray("é € \xf0\x9f\x98\x80")
                                << QByteArray("\"é € \xf0\x9f\x98\x80\"");
    // The literal is split after \xff because a hex escape takes in all hex digits that follow,
    // and "b" is one: unsplit, it would read as \xffb.
    QTest::newRow("stray bytes") << QByteArray("a\xff"
                                               "b\x80")
                                 << QByteArray(R"("a\ufffdb\ufffd")");
    // The first two bytes of a three-byte sequence whose last byte is absent. Replacement goes
    // byte by byte, so two bytes give two U+FFFD and not one for the whole fragment.
    QTest::newRow("cut sequence") << QByteArray("\xe2\x82") << QByteArray(R"("\ufffd\ufffd")");
    // C0 AF would be "/" spelled in two bytes where one is enough, a form UTF-8 forbids. Both
    // bytes are replaced.
    QTest::newRow("overlong") << QByteArray("\xc0\xaf") << QByteArray(R"("\ufffd\ufffd")");
    // ED A0 80 would decode to U+D800, half of a surrogate pair, which UTF-8 does not allow: three
    // bytes, three replacements.
    QTest::newRow("surrogate") << QByteArray("\xed\xa0\x80")
                               << QByteArray(R"("\ufffd\ufffd\ufffd")");
    // F4 90 80 80 would decode to U+110000, one past the last code point, so a check of the lead
    // byte alone does not catch it.
    QTest::newRow("beyond U+10FFFF")
        << QByteArray("\xf4\x90\x80\x80") << QByteArray(R"("\ufffd\ufffd\ufffd\ufffd")");
}

void TestProtocol::jsonStrings() {
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, json);
    const std::string written = JsonString(text.toStdString());
    // Compared byte for byte, as JSON has several spellings for one text and a comparison after
    // parsing would let a change of spelling through.
    QCOMPARE(QByteArray::fromStdString(written), json);
    // A JSON reader gives the text back, each stray byte as U+FFFD.
    const QJsonDocument document = QJsonDocument::fromJson("[" + json + "]");
    QVERIFY(document.isArray());
    // The expected side is the raw text as Qt decodes it, so the number of U+FFFD written for a
    // broken sequence has to agree with Qt's own count.
    QCOMPARE(document.array().at(0).toString().toUtf8(), QString::fromUtf8(text).toUtf8());
}

// A megabyte of odd bytes pasted as a game: no game, one line that says so, every line of the
// answer JSON on a line of its own.
void TestProtocol::pastedTextOfAMegabyte() {
    // The fixed seed makes the same text on each run, so a failure can be repeated.
    std::mt19937 random(7);
    // The text opens as a well-formed game, so the reader is already among the moves when the
    // random bytes begin. Those bytes take in NULs, line ends, quotes and broken UTF-8.
    std::string text = "morvanel/1 free moves b2 ";
    while (text.size() < (1u << 20))
        text += char(random() % 256);
    SessionProtocol protocol(English, 1);
    // Without expert mode the paste would be answered with "done" alone, as the row "paste, not
    // now" shows, and the text would not be reported on.
    protocol.Run("option ExpertMode 1");
    const std::vector<std::string> answer = protocol.Run("paste " + text);
    // The extra parentheses keep the commas of the braced list from being taken as further
    // arguments of the macro.
    QCOMPARE(Kinds(answer), (QStringList{"log", "told", "say", "done"}));
    for (const std::string& line : answer) {
        QVERIFY(line.find('\n') == std::string::npos);
        QVERIFY(line.size() < 400); // the fault quotes a few characters of the text
    }
    QVERIFY(Of(answer, "told").value(0).value("line").toString().startsWith("Not a game: "));

    // A megabyte of quotes and backslashes after a game's start, its line ends kept: the fault
    // names the first word that is no cell, its backslash written as \x5c.
    std::string quotes = "morvanel/1 free\nmoves b2\r\n";
    // Each round adds a tab, a quote, a backslash and a space, so the words are all the two
    // characters between tab and space. b2 was read as move 1, which is why the fault speaks of
    // move 2.
    while (quotes.size() < (1u << 20))
        quotes += "\t\"\\ ";
    QCOMPARE(Of(protocol.Run("paste " + quotes), "told").value(0).value("line").toString(),
             "Not a game: move 2 ('\"\\x5c') is not a cell");
    // A game's text with the line ends and tabs of a clipboard reads as a game.
    QVERIFY(!Of(protocol.Run("paste morvanel/1 free moves\tb2\na1 \r\n"), "position").isEmpty());
}

// A row holds the lines run first, the line under test, the kinds expected in its answer, and a
// pattern for one line of it. An empty pattern means that the kinds are checked and nothing else.
void TestProtocol::commandLines_data() {
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("kinds"); // the kinds of the answer's lines, in order, "..." any
    QTest::addColumn<QString>("holds");     // a pattern that one line of the answer matches
    // Many commands are open to the expert alone. A known command that is not open at the moment
    // is no error: its answer is a single "done", as in the rows marked "not now".
    const QStringList expert = {"option ExpertMode 1"};
    // Braces, brackets and dots of a JSON line mean something in a pattern, so a line known to the
    // letter is escaped. Rows whose cell, score or side is left open write their pattern out by
    // hand.
    const auto exactly = [](const char* line) { return QRegularExpression::escape(line); };
    // One line brings two moves: the player's and, after some progress, the computer's reply. The
    // "computer":false in the pattern picks out the first of them.
    QTest::newRow("play")
        << QStringList() << "play 4"
        << QStringList{"cell", "move", "...", "cell", "move", "status", "say", "done"}
        << exactly(R"({"e":"move","no":1,"side":1,"coin":1,"from":-1,"to":4,"computer":false})");
    // The same cell is played twice, so the second try meets a coin. The refusal is still a full
    // answer with status and announcement, unlike the error given for a cell number off the board.
    QTest::newRow("play refused") << QStringList{"play 4"} << "play 4"
                                  << QStringList{"refused", "status", "say", "done"}
                                  << exactly(R"({"e":"refused","cell":4})");
    QTest::newRow("give Move")
        << QStringList() << "give Move" << QStringList{"...", "move", "status", "say", "done"}
        << R"(\{"e":"move","no":1,"side":1,"coin":1,"from":-1,"to":[0-8],"computer":true\})";
    // After the opening the computer can be told to move in expert mode but not outside it.
    QTest::newRow("give Move, not now")
        << QStringList{"play 4"} << "give Move" << QStringList{"done"} << "";
    QTest::newRow("give New") << QStringList{"play 4"} << "give New"
                              << QStringList{"...", "position", "say", "done"}
                              << exactly(R"({"e":"position","how":"NewGame"})");
    QTest::newRow("give Hint")
        << expert << "give Hint" << QStringList{"...", "marks", "say", "done"}
        << R"(\{"e":"cell","cell":4,"mark":"hint","score":-?[0-9]+,"side":1\})";
    QTest::newRow("give Eval")
        << expert << "give Eval" << QStringList{"...", "marks", "say", "done"}
        << R"(\{"e":"cell","cell":4,"mark":"score","score":-?[0-9]+,"side":1\})";
    QTest::newRow("give Random") << expert << "give Random"
                                 << QStringList{"...", "position", "say", "done"}
                                 << exactly(R"({"e":"position","how":"RandomStart"})");
    // After "play 4" and the reply there are moves to step back over. A step draws the board anew
    // with a position line and adds no "move" line.
    for (const char* step : {"ToStart", "Back"})
        QTest::newRow(qPrintable(QString("give ") + step))
            << (expert + QStringList{"play 4"}) << QString("give ") + step
            << QStringList{"...", "position", "status", "say", "done"}
            << exactly(R"({"e":"position","how":"RecordStep"})");
    // Going to the start first leaves the board without the played coins, so a step forward by one
    // move or by all must put coin 1 on cell 4 again.
    for (const char* step : {"Forward", "ToEnd"})
        QTest::newRow(qPrintable(QString("give ") + step))
            << (expert + QStringList{"play 4", "give ToStart"}) << QString("give ") + step
            << QStringList{"...", "position", "status", "say", "done"}
            << exactly(R"({"e":"cell","cell":4,"coin":1,"next":false})");
    // The switch of rules brings a level along: the second option line sets Level to 17, where
    // BestMove and ResetLevel below end on 13.
    QTest::newRow("give OrderedCoins")
        << QStringList() << "give OrderedCoins" << QStringList{"option", "option", "say", "done"}
        << exactly(R"({"e":"option","option":"Level","level":17})");
    QTest::newRow("give ExpertMode")
        << QStringList() << "give ExpertMode" << QStringList{"option", "status", "say", "done"}
        << exactly(R"({"e":"option","option":"ExpertMode","on":true})");
    // Level 3 is set first so that the 13 in the answer is a change there is something to report
    // about.
    QTest::newRow("give BestMove") << (expert + QStringList{"level 3"}) << "give BestMove"
                                   << QStringList{"option", "option", "say", "done"}
                                   << exactly(R"({"e":"option","option":"Level","level":13})");
    QTest::newRow("give ResetLevel")
        << (expert + QStringList{"level 3"}) << "give ResetLevel" << QStringList{"option", "done"}
        << exactly(R"({"e":"option","option":"Level","level":13})");
    QTest::newRow("give AnalyzeMode")
        << expert << "give AnalyzeMode" << QStringList{"option", "...", "marks", "say", "done"}
        << exactly(R"({"e":"option","option":"AnalyzeMode","on":true})");
    QTest::newRow("give SetupMode")
        << expert << "give SetupMode" << QStringList{"option", "say", "done"}
        << exactly(R"({"e":"option","option":"SetupMode","on":true})");
    // The command is called DisplayLog but the option it turns is ShowLog. The words are not
    // interchangeable: "option DisplayLog 1" is among the malformed lines.
    QTest::newRow("give DisplayLog")
        << expert << "give DisplayLog" << QStringList{"option", "say", "done"}
        << exactly(R"({"e":"option","option":"ShowLog","on":true})");
    QTest::newRow("give PerfectPlay")
        << expert << "give PerfectPlay" << QStringList{"option", "...", "marks", "say", "done"}
        << exactly(R"({"e":"cell","cell":4,"mark":"perfect","verdict":"D","side":1})");
    QTest::newRow("give WritePerfectPlay")
        << expert << "give WritePerfectPlay"
        << QStringList{"log", "told", "log", "told", "say", "done"}
        << R"(\{"e":"told","line":"Perfect play: win in 13 with [a-c1-3 ]+; draw with [a-c1-3 ]+"\})";
    QTest::newRow("give ReviewGame")
        << (expert + QStringList{"play 4"}) << "give ReviewGame"
        << QStringList{"...", "told", "say", "done"}
        << exactly(R"({"e":"told","line":"Red: 0 mistakes, 0 inaccuracies"})");
    QTest::newRow("give Puzzle")
        << expert << "give Puzzle" << QStringList{"...", "told", "status", "say", "done"}
        << R"(\{"e":"told","line":"Puzzle: (Blue|Red) to move wins in 3\."\})";
    QTest::newRow("give ClearLog")
        << QStringList{"play 4"} << "give ClearLog" << QStringList{"logCleared", "done"}
        << exactly(R"({"e":"logCleared"})");
    // Gives the same kinds as "give OrderedCoins", but the line names the value wanted instead of
    // flipping it. In the next row the option is already off, so asking for 0 answers "done"
    // alone.
    QTest::newRow("option on") << QStringList() << "option OrderedCoins 1"
                               << QStringList{"option", "option", "say", "done"}
                               << exactly(R"({"e":"option","option":"OrderedCoins","on":true})");
    QTest::newRow("option as it is")
        << QStringList() << "option OrderedCoins 0" << QStringList{"done"} << "";
    QTest::newRow("option of the expert")
        << QStringList() << "option SetupMode 1" << QStringList{"done"} << "";
    QTest::newRow("level") << expert << "level 5" << QStringList{"option", "done"}
                           << exactly(R"({"e":"option","option":"Level","level":5})");
    QTest::newRow("level, not now") << QStringList() << "level 5" << QStringList{"done"} << "";
    // Blue moves first, so after the two moves b2 and a1 it is Blue's turn again, at move 3.
    QTest::newRow("paste")
        << expert << "paste morvanel/1 ordered moves b2 a1"
        << QStringList{"...", "position", "say", "done"}
        << exactly(
               R"({"e":"log","line":"Game read: Ordered Coins, 2 moves. Move 3, Blue to move, coin 3."})");
    QTest::newRow("paste no game")
        << expert << "paste chess" << QStringList{"log", "told", "say", "done"}
        << exactly(R"({"e":"told","line":"Not a game: it does not begin with morvanel/1"})");
    QTest::newRow("paste, not now")
        << QStringList() << "paste morvanel/1 free" << QStringList{"done"} << "";
    // Cell 4 is written b2 in a game's text. The second cell is the computer's choice, so the
    // pattern takes any of the nine.
    QTest::newRow("copy") << (expert + QStringList{"play 4"}) << "copy"
                          << QStringList{"copied", "done"}
                          << R"(\{"e":"copied","text":"morvanel/1 free moves b2 [a-c][1-3]"\})";
    QTest::newRow("copy, not now") << QStringList{"play 4"} << "copy" << QStringList{"done"} << "";
    QTest::newRow("board")
        << QStringList() << "board" << QStringList{"say", "done"}
        << exactly(
               R"({"e":"say","text":"a3 empty, b3 empty, c3 empty; a2 empty, b2 empty, c2 empty; a1 empty, b1 empty, c1 empty; Blue to move, coin 1."})");
    // What these last two answers hold is compared field by field in stateIsWhatTheEventsDrew and
    // commandsTable, so the kinds are enough here.
    QTest::newRow("state") << QStringList() << "state" << QStringList{"state", "done"} << "";
    QTest::newRow("commands") << QStringList() << "commands" << QStringList{"commands", "done"}
                              << "";
}

void TestProtocol::commandLines() {
    QFETCH(QStringList, before);
    QFETCH(QString, line);
    QFETCH(QStringList, kinds);
    QFETCH(QString, holds);
    SessionProtocol protocol(English, 1);
    RunAll(protocol, before);
    const std::vector<std::string> answer = protocol.Run(line.toStdString());
    const QStringList got = Kinds(answer);
    // Checked before the order, because a "..." matches any word and would swallow an error line
    // or a line that is no JSON.
    QVERIFY2(!got.contains("?") && !got.contains("error"), qPrintable(got.join(' ')));
    // The kinds in order, "..." standing for any lines.
    const QRegularExpression order(
        "^" + kinds.join(' ').replace("... ", "(\\S+ )*").replace(" ...", "( \\S+)*") + "$");
    // For "give Move" the kinds join to "... move status say done" and become ^(\S+ )*move status
    // say done$. The gap may be empty. A "..." at the end of the list is taken by the second
    // replacement, which has its space in front.
    QVERIFY2(order.match(got.join(' ')).hasMatch(), qPrintable(got.join(' ')));
    if (holds.isEmpty()) return;
    // Anchored at both ends, so one line has to match as a whole and a longer line that merely
    // contains the text does not count.
    const QRegularExpression pattern("^" + holds + "$");
    QVERIFY2(std::any_of(answer.begin(), answer.end(),
                         [&](const std::string& one) {
                             return pattern.match(QString::fromStdString(one)).hasMatch();
                         }),
             qPrintable(QString::fromStdString(Joined(answer, "\n"))));
}

void TestProtocol::malformedLines_data() {
    // The rows show how strict the reading is. Words are case-sensitive, a tab does not part them,
    // and a word too many or too few is an error. Cells end at 8, and level takes neither 0 nor 21
    // nor a number too large for 32 bits. Commands such as PlayCell or PasteGame cannot be given,
    // as "play" and "paste" are lines of their own.
    QTest::addColumn<QByteArray>("line");
    for (const char* line : {"",
                             " ",
                             "plya 4",
                             "PLAY 4",
                             "play",
                             "play 9",
                             "play -1",
                             "play x",
                             "play 4 5",
                             "play 4.0",
                             "play\t4",
                             "give",
                             "give Nonsense",
                             "give new",
                             "give Level",
                             "give PlayCell",
                             "give PasteGame",
                             "give CopyGame",
                             "give SayBoard",
                             "give Help",
                             "give Quit",
                             "give New now",
                             "option",
                             "option ExpertMode",
                             "option ExpertMode 2",
                             "option ExpertMode on",
                             "option Level 1",
                             "option DisplayLog 1",
                             "option Bogus 1",
                             "level",
                             "level 0",
                             "level 21",
                             "level 1.5",
                             "level 99999999999",
                             "copy now",
                             "board 1",
                             "state now",
                             "commands all",
                             "\x01\xff"})
        QTest::newRow(line) << QByteArray(line);
}

// A malformed line answers why, changes nothing and says nothing more.
void TestProtocol::malformedLines() {
    QFETCH(QByteArray, line);
    SessionProtocol protocol(English, 1);
    // With moves on the board and expert mode on, the snapshot holds something that a wrongly
    // obeyed line could change.
    RunAll(protocol, {"option ExpertMode 1", "play 4"});
    // The snapshot is the first line of the answer, and "done" follows it.
    const std::string before = protocol.Run("state").front();
    const std::vector<std::string> answer = protocol.Run(line.toStdString());
    QCOMPARE(Kinds(answer), (QStringList{"error", "done"}));
    QVERIFY(answer.front().find('\n') == std::string::npos);
    const QByteArray why = QByteArray::fromStdString(answer.front());
    // Decoding turns a stray byte into U+FFFD, which encodes to other bytes, so the round trip
    // gives back the same bytes only for valid UTF-8. The row with \xff is the one that puts this
    // to the test.
    QCOMPARE(QString::fromUtf8(why).toUtf8(), why); // valid UTF-8, whatever the line held
    // The snapshot includes the log, so this also shows that the error wrote nothing there.
    QCOMPARE(protocol.Run("state").front(), before);
}

// Seeded random scripts of every command: the snapshot equals what a front end drew from the
// lines alone, and the same seed gives the same lines.
void TestProtocol::stateIsWhatTheEventsDrew() {
    // Expert mode is asked for but no line turns it off: "give ExpertMode" would flip it, and is
    // left out so that the scripts do not run dry on commands that answer "done" alone.
    const QStringList words = {"play 0",
                               "play 1",
                               "play 2",
                               "play 3",
                               "play 4",
                               "play 5",
                               "play 6",
                               "play 7",
                               "play 8",
                               "give Move",
                               "give New",
                               "give Hint",
                               "give Eval",
                               "give Random",
                               "give ToStart",
                               "give Back",
                               "give Forward",
                               "give ToEnd",
                               "give OrderedCoins",
                               "give BestMove",
                               "give ResetLevel",
                               "give AnalyzeMode",
                               "give SetupMode",
                               "give DisplayLog",
                               "give PerfectPlay",
                               "give WritePerfectPlay",
                               "give ReviewGame",
                               "give Puzzle",
                               "give ClearLog",
                               "option ExpertMode 1",
                               "option ShowLog 1",
                               "option ShowLog 0",
                               "level 2",
                               "level 6",
                               "copy",
                               "board",
                               "paste morvanel/1 free moves b2 a1 c3 a3"};
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        std::mt19937 random(seed);
        // Expert mode comes first, as the level and most of the words drawn below need it.
        QStringList script = {"option ExpertMode 1", "level 4"};
        for (int i = 0; i < 40; ++i)
            script << words[int(random() % uint32_t(words.size()))];
        // Both protocols get the same seed. The second runs the script after the first has
        // finished, so anything the two shared, or took from outside the seed, would show as a
        // difference in the lines.
        SessionProtocol protocol(English, seed), again(English, seed);
        Drawn drawn;
        const QJsonObject start = Parsed(protocol.Run("state").front());
        // Events tell of changes, so a front end needs the options and the level as they stood
        // before the first command. Cells and log begin empty and are built from the lines alone.
        drawn.options = start.value("options").toObject();
        drawn.level = start.value("level").toInt();
        const std::vector<std::string> lines = RunAll(protocol, script);
        for (const std::string& line : lines)
            drawn.Follow(line);
        const QJsonObject state = Parsed(protocol.Run("state").front());
        QCOMPARE(state.value("log").toArray(), drawn.log);
        QCOMPARE(state.value("options").toObject(), drawn.options);
        QCOMPARE(state.value("level").toInt(), drawn.level);
        // The status is not taken over from the first snapshot, so these fields match only if a
        // status line came and the last one still holds at the end of the script.
        for (const char* field : {"next", "over", "side", "moveNo", "enabled"})
            QCOMPARE(state.value(field), drawn.status.value(field));
        // A cell never told of shows nothing; every cell told of shows what it was told last.
        for (int cell = 0; cell < CellCount; ++cell) {
            QJsonObject told = drawn.cells[cell].toObject();
            // The snapshot writes a cell in the shape of a cell event, with "e" and "cell" even
            // when there is nothing on it, so the empty placeholder is given those two fields
            // before the comparison.
            if (told.isEmpty()) told = QJsonObject{{"e", "cell"}, {"cell", cell}};
            QCOMPARE(state.value("cells").toArray().at(cell).toObject(), told);
        }
        // Besides the final state, the whole course of lines must repeat, progress and
        // announcements included.
        QCOMPARE(RunAll(again, script), lines);
    }
}

// The game copied in the middle of a record reads back as the same position and record.
void TestProtocol::copiedGameReadsBack() {
    // The random start makes the copy carry a start position, and "give Back" leaves moves ahead
    // of the place in the record, so the text has to carry both of these.
    SessionProtocol protocol(English, 3);
    RunAll(protocol,
           {"option ExpertMode 1", "level 3", "give Random", "play 6", "play 7", "give Back"});
    const QString copied = Of(protocol.Run("copy"), "copied").value(0).value("text").toString();
    QVERIFY(copied.startsWith("morvanel/1 free start "));
    // Another seed, so that the agreement comes from the copied text and not from both sessions
    // drawing the same random start.
    SessionProtocol other(English, 4);
    // Options and level are part of the snapshots compared below but are not taken from the pasted
    // text here, so they are set to the same values by hand.
    RunAll(other, {"option ExpertMode 1", "level 3", "paste " + copied});
    QJsonObject one = Parsed(protocol.Run("state").front());
    QJsonObject two = Parsed(other.Run("state").front());
    // The logs differ because the two sessions got to the position by different commands. The loop
    // goes over pointers so that the removal acts on the objects themselves and not on copies.
    for (QJsonObject* state : {&one, &two})
        state->remove("log");
    QCOMPARE(two, one);
    // Copying what was pasted gives the same text again, so nothing is lost or respelled on the
    // way through.
    QCOMPARE(Of(other.Run("copy"), "copied").value(0).value("text").toString(), copied);
}

void TestProtocol::commandsTable() {
    SessionProtocol protocol(English, 1);
    const QJsonObject commands = Parsed(protocol.Run("commands").front());
    const QJsonArray table = commands.value("table").toArray();
    // The sizes must agree before the loop, which uses one index for both tables.
    QCOMPARE(table.size(), qsizetype(CommandTable().size()));
    for (qsizetype i = 0; i < table.size(); ++i) {
        const CommandInfo& info = CommandTable()[size_t(i)];
        const QJsonObject row = table.at(i).toObject();
        QCOMPARE(row.value("name").toString(), info.name);
        // The word goes back through the reader for commands, so the table names a command by a
        // word that this reader knows.
        QCOMPARE(CommandOfWord(row.value("command").toString().toStdString()), info.command);
        QCOMPARE(row.value("keys").toString(), info.keys);
        QCOMPARE(row.value("guarded").toBool(), info.guarded);
        const std::map<QString, Rule> rules = {{"Always", Rule::Always},
                                               {"OpeningOrExpert", Rule::OpeningOrExpert},
                                               {"Expert", Rule::Expert}};
        // An unknown rule word stops the test here. Without this check, at() on the next line
        // would throw out of the test function.
        QVERIFY(rules.count(row.value("rule").toString()));
        QCOMPARE(rules.at(row.value("rule").toString()), info.rule);
        // A command without an option has a null in its row. The dereference below depends on this
        // distinction.
        QCOMPARE(row.value("option").isNull(), !info.option);
        if (info.option)
            QCOMPARE(OptionOfWord(row.value("option").toString().toStdString()), *info.option);
    }
    // One row written out in full fixes the names of the fields, and with them "group", "caption"
    // and "does", which the loop does not compare. The option must be there as null: a missing
    // field would make the objects unequal.
    QCOMPARE(table.at(0).toObject(), (QJsonObject{{"name", "actionNew"},
                                                  {"command", "New"},
                                                  {"group", "Game"},
                                                  {"caption", "New"},
                                                  {"keys", "N"},
                                                  {"does", "Starts a new game"},
                                                  {"guarded", true},
                                                  {"rule", "Always"},
                                                  {"option", QJsonValue::Null}}));
    QCOMPARE(commands.value("groups").toArray().size(), qsizetype(std::size(CommandGroups)));
    QCOMPARE(commands.value("groups").toArray().at(1).toObject(),
             (QJsonObject{{"group", "Record"}, {"title", "The move record"}}));
    QCOMPARE(commands.value("cellDoes").toString(), "Plays the next coin here");
}

// The sink hears every line of an answer, in the answer's order, while the command is still
// under way: the progress lines of the computer's move before its move is on the board.
void TestProtocol::linesHeardAsTheyAreWritten() {
    SessionProtocol protocol(English, 5);
    std::vector<std::string> heard;
    int movesWhileThinking = 0; // the moves played when the last progress line was heard
    // Called from within Run, so it can look at the session in the middle of a command. It stays
    // set for all the lines below, which is why the list is cleared before each.
    protocol.SetLineSink([&](const std::string& line) {
        heard.push_back(line);
        // A progress line reads as two numbers with a slash, such as "3/8". Lines of other kinds
        // have no "line" that matches, and leave the number alone.
        if (QRegularExpression(R"(^\d+/\d+$)")
                .match(Parsed(line).value("line").toString())
                .hasMatch())
            movesWhileThinking = protocol.Session().State().MoveNo;
    });
    for (const std::string line :
         {"option ExpertMode 1", "level 6", "give Move", "give Eval", "option ShowLog 1", "play 0",
          "no such line", "paste morvanel/1 free moves b2", "commands"}) {
        heard.clear();
        // Taken before Run, for the comparison with what the sink saw. If the lines were handed
        // over after the command had ended, the sink would see the move already counted, before +
        // 1, and the check would fail.
        const int before = protocol.Session().State().MoveNo;
        // Error lines and the closing "done" go through the sink too, as "no such line" shows.
        QCOMPARE(protocol.Run(line), heard);
        if (line == "give Move") {
            QCOMPARE(movesWhileThinking, before);
            QCOMPARE(protocol.Session().State().MoveNo, before + 1);
        }
    }
}

// The counts 0, 1, 2 and 11 tell the rules apart: English and German put 0 with the plural, French
// with the singular, and 11 must not be treated like 1. A row with an empty rule leaves the choice
// to the language code, where fr_CA has to count like fr.
void TestProtocol::catalogueForms_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("plural"); // the catalogue's rule, or none
    QTest::addColumn<QString>("forms");  // the forms of 0, 1, 2, 11
    QTest::newRow("en") << "en"
                        << "n!=1"
                        << "0 moves|1 move|2 moves|11 moves";
    QTest::newRow("de") << "de"
                        << "n != 1"
                        << "0 Züge|1 Zug|2 Züge|11 Züge";
    QTest::newRow("es") << "es"
                        << ""
                        << "0 jugadas|1 jugada|2 jugadas|11 jugadas";
    QTest::newRow("fr") << "fr"
                        << "n>1"
                        << "0 coup|1 coup|2 coups|11 coups";
    QTest::newRow("fr by its language") << "fr"
                                        << ""
                                        << "0 coup|1 coup|2 coups|11 coups";
    QTest::newRow("fr_CA by its language") << "fr_CA"
                                           << ""
                                           << "0 coup|1 coup|2 coups|11 coups";
}

void TestProtocol::catalogueForms() {
    QFETCH(QString, language);
    QFETCH(QString, plural);
    QFETCH(QString, forms);
    const QStringList expected = forms.split('|');
    // The words are taken from the forms of 1 and 2: "1 move" gives "move" and "2 moves" gives
    // "moves". The forms of 0 and 11 are left as a test of the rule.
    const QString one = expected[1].section(' ', 1), many = expected[2].section(' ', 1);
    const Text counted = MORVANEL_COUNTED_TEXT("Words", "%n move(s)");
    const Text plain = MORVANEL_TEXT("Words", "Blue");
    const Text noted = MORVANEL_NOTED_TEXT("Words", "; ", "between the groups of a sentence");
    // A counted text has an array of its singular and plural, a plain one a string. The plain text
    // holds a quote, a backslash and a letter beyond ASCII, so the reader has to undo what the
    // JSON writer escaped.
    QJsonObject texts{
        {QString::fromStdString(CatalogueKey(counted)), QJsonArray{"%n " + one, "%n " + many}},
        {QString::fromStdString(CatalogueKey(plain)), "B\u00e4\"u\\"},
        {QString::fromStdString(CatalogueKey(noted)), " | "}};
    QJsonObject catalogue{{"language", language}, {"texts", texts}};
    // Left out altogether when the row has no rule, as an empty string would be a rule that is
    // present.
    if (!plural.isEmpty()) catalogue["plural"] = plural;
    CatalogueTranslator translator;
    std::string why;
    QVERIFY(translator.Read(QJsonDocument(catalogue).toJson().toStdString(), why));
    QCOMPARE(QString::fromStdString(translator.LanguageCode()), language);
    QStringList got;
    // The count both picks the form and takes the place of %n: under n!=1, 2 picks "%n moves" and
    // gives "2 moves". Texts without a count are asked for with -1.
    for (const int count : {0, 1, 2, 11})
        got << QString::fromStdString(translator.Translate(counted, count));
    QCOMPARE(got, expected);
    QCOMPARE(QString::fromStdString(translator.Translate(plain, -1)), "B\u00e4\"u\\");
    QCOMPARE(translator.Translate(noted, -1), " | ");
    // What the catalogue lacks stays English, counted texts in their English forms.
    const Text mistakes = MORVANEL_COUNTED_TEXT("GameSession", "Puzzle solved in %n.");
    // 1 and 2 between them ask for both English forms.
    QCOMPARE(translator.Translate(mistakes, 1), English.Translate(mistakes, 1));
    QCOMPARE(translator.Translate(mistakes, 2), English.Translate(mistakes, 2));
    QCOMPARE(translator.Translate(MORVANEL_TEXT("Words", "Red"), -1), "Red");
}

// Most rows break JSON itself or its shape. "other plural rule" is sound JSON and is refused for
// its rule alone.
void TestProtocol::catalogueRefused_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("no object") << QByteArray(R"(["de"])");
    QTest::newRow("no language") << QByteArray(R"({"texts":{}})");
    QTest::newRow("no texts") << QByteArray(R"({"language":"de"})");
    QTest::newRow("cut") << QByteArray(R"({"language":"de","texts":{"a":"b")");
    // The object is complete here, so a reader that stopped at its closing brace would miss the
    // text that follows.
    QTest::newRow("text after it") << QByteArray(R"({"language":"de","texts":{}} x)");
    QTest::newRow("a number for a text") << QByteArray(R"({"language":"de","texts":{"a":1}})");
    QTest::newRow("lone surrogate") << QByteArray(R"({"language":"de","texts":{"a":"\ud800"}})");
    QTest::newRow("bad escape") << QByteArray(R"({"language":"de","texts":{"a":"\q"}})");
    QTest::newRow("raw line end") << QByteArray("{\"language\":\"de\",\"texts\":{\"a\":\"b\nc\"}}");
    QTest::newRow("other plural rule")
        << QByteArray(R"({"language":"pl","plural":"n%10==1","texts":{}})");
    // Ten thousand arrays opened and none closed: a reader that calls itself for each level needs
    // a limit, or such a text could use up the stack.
    QTest::newRow("deep") << QByteArray(10000, '[');
}

// A text that is no catalogue leaves the words English and says why.
void TestProtocol::catalogueRefused() {
    QFETCH(QByteArray, json);
    CatalogueTranslator translator;
    std::string why;
    // A good catalogue is read first, so the refused one also has to clear what was there:
    // afterwards the word is "Blue" and the language "en", not the "Blau" and "de" of before. The
    // key is context, text and note with U+0004 between them, and an empty note still has its
    // separator in front.
    QVERIFY(translator.Read(R"({"language":"de","texts":{"Words\u0004Blue\u0004":"Blau"}})", why));
    QCOMPARE(translator.Translate(MORVANEL_TEXT("Words", "Blue"), -1), "Blau");
    QVERIFY(!translator.Read(json.toStdString(), why));
    QVERIFY(!why.empty());
    QCOMPARE(translator.LanguageCode(), "en");
    QCOMPARE(translator.Translate(MORVANEL_TEXT("Words", "Blue"), -1), "Blue");
}

// The announcements, the log and the table come in the catalogue's words; escapes and the
// characters beyond the first plane read as they are written.
void TestProtocol::catalogueWordsInTheAnswers() {
    CatalogueTranslator translator;
    std::string why;
    QVERIFY(translator.Read(
        R"({"language":"de","plural":"n!=1","texts":{
            "Words\u0004Blue\u0004":"Bl\u00e4u \ud83d\ude00",
            "Words\u0004%1 to move, coin %2.\u0004after other words":"%1 zieht, Stein %2.",
            "MainWindow\u0004New\u0004":"Neu",
            "CommandAction\u0004The game\u0004":["Das Spiel"]}})",
        why));
    SessionProtocol protocol(translator, 1);
    // The cells come first in the sentence and stay English here, so the part after the last "; "
    // is taken. The colour put in for %1 is itself translated: two entries of the catalogue meet
    // in one sentence.
    QCOMPARE(Of(protocol.Run("board"), "say").value(0).value("text").toString().section("; ", -1),
             "Bläu 😀 zieht, Stein 1.");
    const QJsonObject commands = Parsed(protocol.Run("commands").front());
    // The first row is the command New, whose caption is looked up under MainWindow, while the
    // group titles are looked up under CommandAction.
    QCOMPARE(commands.value("table").toArray().at(0).toObject().value("caption").toString(), "Neu");
    QCOMPARE(commands.value("groups").toArray().at(0).toObject().value("title").toString(),
             "Das Spiel");
}

// Runs the tests without creating an application object, so nothing here may count on an event
// loop. The class is declared in a source file, so its generated meta-object code has to be
// included after it.
QTEST_APPLESS_MAIN(TestProtocol)
#include "test_protocol.moc"
