#include "words.h"

#include "game/game_text.h"

QString SideText(int32_t side) {
    return QLatin1String(SideName(side));
}

QString CellText(int cell) {
    return QString::fromStdString(CellName(cell));
}
