#pragma once

// The window in the player's language.

#include "session/text.h"

#include <QLocale>
#include <QString>

#include <string>

// Installs into the application the game's translation for `locale` and with it Qt's own,
// replacing any installed before; where the game has no translation, every text stays English,
// Qt's too, and English takes the singular and plural forms of its own translation. Returns
// whether the game's translation into another language was found.
bool InstallTranslations(const QLocale& locale = QLocale());

// A text of the game's in the player's language, as Qt's translation system gives it; a counted
// text in the form of `count`, its %n replaced.
QString QtText(const morvanel::Text& text, int count = -1);

// The game's words through Qt's translation system, which reads the .ts files of translations/.
class QtTranslator final : public morvanel::Translator {
public:
    std::string Translate(const morvanel::Text& text, int count) const override;
};
