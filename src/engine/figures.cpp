/*
 * Builds the win tables by trial: Fill sets up one probe position after another for Blue, asks
 * CheckWin about each and records the winning targets as bits. The free half changes only the
 * probe's board, the ordered half only its rule flag and coin positions. Figures runs this once,
 * on its first call, and returns the same tables from then on.
 */
#include "figures.h"

#include "game/win.h"

#include <bit>

namespace morvanel {

namespace {

FigureTables Fill() {
    FigureTables tables{};
    GameState probe = StartUpState();
    for (uint32_t others = 0; others <= AllPlaces; ++others) {
        if (std::popcount(others) > 2) continue; // a side has three coins, one is moving
        for (int target = 0; target < CellCount; ++target) {
            const uint32_t after = others | 1u << target;
            // A target among the side's own other coins is no move, so its bit stays clear.
            if (after == others) continue;
            for (int place = 0; place < CellCount; ++place)
                BoardAt(probe, CellOfPlace(place)) = after >> place & 1 ? Blue : 0;
            if (CheckWin(probe, Blue)) tables.free[others] |= uint16_t(1u << target);
        }
    }

    probe.OrderedCoins = true;
    for (int coin = 1; coin <= CoinCount; ++coin) {
        const int role = RoleOf(coin);
        for (int code = 0; code < FigureCodeCount; ++code) {
            int at[3]; // the places of the first, middle and third coin
            for (int r = 0; r < 3; ++r)
                at[r] = code / FigureWeight[r] % 10;
            for (int target = 0; target < CellCount; ++target) {
                // The moving coin's own digit is overwritten, so codes that differ only there get
                // the same mask: for coin 3, codes 107 and 147 both test 1, target, 7.
                at[role] = target;
                const bool clash = (at[0] == at[1] && at[0] != OffBoard) ||
                                   (at[0] == at[2] && at[0] != OffBoard) ||
                                   (at[1] == at[2] && at[1] != OffBoard);
                if (clash) continue;
                for (int r = 0; r < 3; ++r)
                    probe.CoinPos[1 + 2 * r] = at[r] == OffBoard ? -1 : CellOfPlace(at[r]);
                if (CheckWin(probe, Blue)) tables.ordered[coin][code] |= uint16_t(1u << target);
            }
        }
    }
    return tables;
}

} // namespace

const FigureTables& Figures() {
    static const FigureTables tables = Fill();
    return tables;
}

} // namespace morvanel
