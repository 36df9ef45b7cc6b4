#pragma once

// The window in the player's language.

#include <QLocale>

// Installs into the application Qt's own translation and the game's for `locale`, replacing
// any installed before; where no translation matches, the texts stay English. Returns whether
// the game's own translation was found.
bool InstallTranslations(const QLocale& locale = QLocale());
