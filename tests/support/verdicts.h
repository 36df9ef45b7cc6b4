#pragma once

#include "engine/solver.h"

namespace morvanel {

// Verdicts written as the tests read them: Win(13), Loss(12), Draw.
constexpr Verdict Win(int plies) {
    return {Verdict::Outcome::Win, plies};
}
constexpr Verdict Loss(int plies) {
    return {Verdict::Outcome::Loss, plies};
}
inline constexpr Verdict Draw{};

// The verdict of a move into a position that is worth `child` to the opponent.
constexpr Verdict ThroughMove(const Verdict& child) {
    if (child.outcome == Verdict::Outcome::Loss) return Win(child.plies + 1);
    if (child.outcome == Verdict::Outcome::Win) return Loss(child.plies + 1);
    return Draw;
}

} // namespace morvanel
