#pragma once

// The window in the player's language.

#include <QLocale>

// Installs into the application the game's translation for `locale` and with it Qt's own,
// replacing any installed before; where the game has no translation, every text stays English,
// Qt's too. Returns whether the game's translation was found.
bool InstallTranslations(const QLocale& locale = QLocale());
