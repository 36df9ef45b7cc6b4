/*
 * Words what the game knows (positions, verdicts, best lines, reviews, faults in a game's text) as
 * sentences in a translator's language. Each sentence passes through Say or SayCounted, which
 * translate the pattern first and then fill in the words; larger sentences are built from smaller
 * ones made the same way. The functions at the end wrap the reading and writing of games: they
 * call the overloads that report a GameTextFault and turn that fault into an English message for
 * the caller.
 */
#include "words.h"

#include "game/quoted.h"
#include "game/record.h"

namespace morvanel {

namespace {

std::string Number(int64_t number) {
    return std::to_string(number);
}

} // namespace

// The count of -1 stands in for none: the English translator ignores it for a text that is not
// counted. A counted text belongs in SayCounted, since here it would show -1 as its number.
std::string Words::Say(const Text& text, std::initializer_list<std::string> words) const {
    return Fill(translator_.Translate(text, -1), words);
}

// The number goes in before the words do, so a %n inside one of the words is left alone.
std::string Words::SayCounted(const Text& text, int count,
                              std::initializer_list<std::string> words) const {
    return Fill(translator_.Translate(text, count), words);
}

// Every value other than Blue is worded as Red, so callers must pass a real side.
std::string Words::Side(int32_t side) const {
    return side == Blue ? Say(MORVANEL_TEXT("Words", "Blue")) : Say(MORVANEL_TEXT("Words", "Red"));
}

std::string Words::Cell(int cell) {
    return CellName(cell);
}

std::string Words::GroupSeparator() const {
    return Say(MORVANEL_NOTED_TEXT("Words", "; ", "between the groups of a sentence"));
}

// The parameter's type needs its namespace because this method's name hides it inside the class;
// in front of :: the compiler looks for types and namespaces only, so Verdict::Outcome works
// without it. A draw leaves the switch for the last return and names no plies.
std::string Words::Verdict(const morvanel::Verdict& verdict) const {
    switch (verdict.outcome) {
    case Verdict::Outcome::Win:
        return Say(MORVANEL_TEXT("Words", "win in %1"), {Number(verdict.plies)});
    case Verdict::Outcome::Loss:
        return Say(MORVANEL_TEXT("Words", "loss in %1"), {Number(verdict.plies)});
    case Verdict::Outcome::Draw:
        break;
    }
    return Say(MORVANEL_TEXT("Words", "draw"));
}

// GameOver is not looked at here, so a finished game would still be worded as having a side to
// move; TurnInSentence and Position make that distinction.
std::string Words::Turn(const GameState& state) const {
    return Say(MORVANEL_TEXT("Words", "%1 to move, coin %2."),
               {Side(state.SideToMove), Number(state.NextCoin)});
}

std::string Words::TurnInSentence(const GameState& state) const {
    // In a finished game SideToMove is the side that lost, so the winner is its negation. This
    // relies on Blue and Red being each other's negatives.
    if (state.GameOver)
        return Say(MORVANEL_NOTED_TEXT("Words", "%1 has won.", "after other words"),
                   {Side(-state.SideToMove)});
    return Say(MORVANEL_NOTED_TEXT("Words", "%1 to move, coin %2.", "after other words"),
               {Side(state.SideToMove), Number(state.NextCoin)});
}

std::string Words::Position(const GameState& state) const {
    if (state.GameOver)
        return Say(MORVANEL_TEXT("Words", "Move %1, %2 has won."),
                   {Number(state.MoveNo), Side(-state.SideToMove)});
    return Say(MORVANEL_TEXT("Words", "Move %1, %2 to move, coin %3."),
               {Number(state.MoveNo), Side(state.SideToMove), Number(state.NextCoin)});
}

std::string Words::GameRead(const GameState& state) const {
    const std::string rules = state.OrderedCoins ? Say(MORVANEL_TEXT("Words", "Ordered Coins"))
                                                 : Say(MORVANEL_TEXT("Words", "free rules"));
    // LineEnd is one more than the number of moves: a LineEnd of 1 gives "0 moves", and 8 gives "7
    // moves".
    const int moves = state.LineEnd - 1;
    // The record's first position decides the wording: with coin 1 not yet placed there (-1) the
    // moves alone are told, otherwise the start is called random.
    const std::string record =
        RecordStart(state).CoinPos[1] == -1
            ? SayCounted(MORVANEL_COUNTED_TEXT("Words", "%n moves"), moves)
            : SayCounted(MORVANEL_COUNTED_TEXT("Words", "a random start and %n moves"), moves);
    return Say(MORVANEL_TEXT("Words", "Game read: %1, %2."), {rules, record}) + ' ' +
           Position(state);
}

// Cells with a shared verdict are told together, in the order VerdictGroups gives, as in "win in 3
// with" followed by the cell names. Spaces part the cells, and the translated separator parts the
// groups.
std::string
Words::PerfectPlay(const std::array<std::optional<morvanel::Verdict>, CellCount>& cells) const {
    std::vector<std::string> groups;
    for (const VerdictGroup& group : VerdictGroups(cells)) {
        std::vector<std::string> names;
        for (const int cell : group.cells)
            names.push_back(Cell(cell));
        groups.push_back(Say(MORVANEL_TEXT("Words", "%1 with %2"),
                             {Verdict(group.verdict), Joined(names, " ")}));
    }
    return Say(MORVANEL_TEXT("Words", "Perfect play: %1"), {Joined(groups, GroupSeparator())});
}

std::string Words::BestLine(const PerfectLine& line, int32_t sideToMove) const {
    std::vector<std::string> cells;
    for (const int cell : line.cells)
        cells.push_back(Cell(cell));
    if (line.result.outcome == Verdict::Outcome::Draw)
        return Say(MORVANEL_TEXT("Words", "Best line: %1 (drawn)"), {Joined(cells, " ")});
    // The result is seen from the side to move, so a loss makes the other side the winner: with
    // Blue to move and a loss in 4, the line ends "(Red wins at ply 4)".
    const int32_t winner = line.result.outcome == Verdict::Outcome::Win ? sideToMove : -sideToMove;
    return Say(MORVANEL_TEXT("Words", "Best line: %1 (%2 wins at ply %3)"),
               {Joined(cells, " "), Side(winner), Number(line.result.plies)});
}

std::vector<std::string> Words::Review(const GameReview& review) const {
    std::vector<std::string> lines;
    for (const FlawedMove& flaw : review.flaws) {
        // Odd move numbers are Blue's and even ones Red's, so move 7 is worded as Blue's. The list
        // is a named variable because both sentences below take the same five words, and its
        // strings live as long as it does.
        const std::initializer_list<std::string> words = {
            Number(flaw.moveNo), Side(flaw.moveNo % 2 == 1 ? Blue : Red), Cell(flaw.cell),
            Verdict(flaw.best), Verdict(flaw.played)};
        lines.push_back(
            flaw.mistake ? Say(MORVANEL_TEXT("Words", "%1. %2 %3: %4 -> %5 (mistake)"), words)
                         : Say(MORVANEL_TEXT("Words", "%1. %2 %3: %4 -> %5 (inaccuracy)"), words));
    }
    // A game of exactly HistorySize moves gets no such line; the first move past that limit brings
    // it.
    if (review.lastMove > HistorySize)
        lines.push_back(
            Say(MORVANEL_TEXT("Words",
                              "Not reviewed: the moves after %1, which the record does not keep"),
                {Number(HistorySize)}));
    // The totals close every review, Blue's before Red's, even when there are no flaws: "Blue: 0
    // mistakes, 0 inaccuracies". Index 0 of both counts belongs to Blue and index 1 to Red.
    for (const int32_t side : {Blue, Red}) {
        const size_t index = side == Blue ? 0 : 1;
        lines.push_back(
            Say(MORVANEL_TEXT("Words", "%1: %2, %3"),
                {Side(side),
                 SayCounted(MORVANEL_COUNTED_TEXT("Words", "%n mistakes"), review.mistakes[index]),
                 SayCounted(MORVANEL_COUNTED_TEXT("Words", "%n inaccuracies"),
                            review.inaccuracies[index])}));
    }
    return lines;
}

// Which of the fault's fields are read depends on its kind. The switch has no default, so a new
// kind needs its own case here, or its message comes out empty.
std::string Words::Fault(const GameTextFault& fault) const {
    using Kind = GameTextFault::Kind;
    const std::string quoted = Quoted(fault.word);
    std::string text;
    switch (fault.kind) {
    case Kind::RecordTooLong:
        text = Say(MORVANEL_TEXT("Words", "the record keeps only the first %1 moves"),
                   {Number(fault.limit)});
        break;
    case Kind::EmptyText:
        text = Say(MORVANEL_TEXT("Words", "the text is empty"));
        break;
    case Kind::WrongVersion:
        text = Say(MORVANEL_TEXT("Words", "the version must be morvanel/1"));
        break;
    case Kind::NoVersion:
        text = Say(MORVANEL_TEXT("Words", "it does not begin with morvanel/1"));
        break;
    case Kind::NoRuleSet:
        text = Say(MORVANEL_TEXT("Words", "the rule set must be free or ordered"));
        break;
    case Kind::UnknownWord:
        text = Say(MORVANEL_TEXT("Words", "unknown word %1"), {quoted});
        break;
    case Kind::OutOfPlace:
        text = Say(MORVANEL_TEXT("Words", "%1 is out of place"), {quoted});
        break;
    case Kind::AtWithoutNumber:
        text = Say(MORVANEL_TEXT("Words", "at needs a move number"));
        break;
    case Kind::NotAMoveNumber:
        text = Say(MORVANEL_TEXT("Words", "%1 is not a move number"), {quoted});
        break;
    case Kind::StartNotSix:
        text = Say(MORVANEL_TEXT("Words", "the start needs six cells"));
        break;
    case Kind::StartNotACell:
        text = Say(MORVANEL_TEXT("Words", "%1 in the start is not a cell"), {quoted});
        break;
    case Kind::StartRepeatsCells:
        text = Say(MORVANEL_TEXT("Words", "the start needs six different cells"));
        break;
    case Kind::StartAlreadyWon:
        text = Say(MORVANEL_TEXT("Words", "the start is already won by %1"), {Side(fault.side)});
        break;
    case Kind::MoveNotACell:
        text = Say(MORVANEL_TEXT("Words", "move %1 (%2) is not a cell"),
                   {Number(fault.number), quoted});
        break;
    case Kind::MoveAfterWin:
        // The word stands bare here and in MoveOnOccupied, where the sentence treats it as a cell;
        // MoveNotACell shows it quoted.
        text = Say(MORVANEL_TEXT("Words", "move %1 (%2) comes after the game was won"),
                   {Number(fault.number), fault.word});
        break;
    case Kind::MoveOnOccupied:
        text = Say(MORVANEL_TEXT("Words", "move %1 (%2) is on an occupied cell"),
                   {Number(fault.number), fault.word});
        break;
    case Kind::AtOutside:
        text = Say(MORVANEL_TEXT("Words", "at %1 lies outside moves 1 to %2"),
                   {Number(fault.number), Number(fault.limit)});
        break;
    case Kind::AtTooLong:
        text = Say(MORVANEL_TEXT("Words", "at needs a game of at most %1 moves"),
                   {Number(fault.limit)});
        break;
    }
    // The finished sentence becomes a word of the longer one. Fill does not scan inserted words
    // again, so a %1 in the player's own text survives this second pass.
    if (!fault.underSelectedRules) return text;
    return Say(MORVANEL_TEXT("Words", "under the rules now selected, %1"), {text});
}

} // namespace morvanel

namespace morvanel {

namespace {

// A reading or writing of a game, with the fault in English words.
template <typename Result, typename Read>
std::optional<Result> Worded(std::string& why, Read read) {
    // The message is written only on failure; after a success `why` keeps whatever it held before,
    // so callers should go by the result and not by an empty `why`.
    GameTextFault fault;
    std::optional<Result> result = read(fault);
    if (!result) why = EnglishWords().Fault(fault);
    return result;
}

} // namespace

// Both objects are built at the first call and shared by all later ones. The translator comes
// first because the words are built on it, and it is also destroyed after them.
const Words& EnglishWords() {
    static const EnglishTranslator english;
    static const Words words(english);
    return words;
}

// The type of the last argument picks the overload: passing the fault instead of a string reaches
// the function that does the work, not this one again.
std::optional<std::string> GameText(const GameState& state, std::string& why) {
    return Worded<std::string>(why, [&](GameTextFault& fault) { return GameText(state, fault); });
}

std::optional<GameDescription> ReadGameText(const std::string& text, std::string& why) {
    return Worded<GameDescription>(why,
                                   [&](GameTextFault& fault) { return ReadGameText(text, fault); });
}

// `state` is this function's own copy, so the caller's game stays unchanged whether or not the
// build succeeds.
std::optional<GameState> BuildGame(const GameDescription& game, GameState state, std::string& why) {
    return Worded<GameState>(why,
                             [&](GameTextFault& fault) { return BuildGame(game, state, fault); });
}

// A fault from any stage of the reading comes back through the same GameTextFault, so the caller
// gets one message and no game.
std::optional<GameState> GameFromText(const std::string& text, const GameState& state,
                                      std::string& why) {
    return Worded<GameState>(
        why, [&](GameTextFault& fault) { return GameFromText(text, state, fault); });
}

} // namespace morvanel
