#include "translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool InstallTranslations(const QLocale& locale) {
    // Qt's texts (a dialog's buttons, the names of keys) and the game's, kept for the life of
    // the application.
    static QTranslator* qt = nullptr;
    static QTranslator* game = nullptr;
    for (QTranslator** translator : {&qt, &game}) {
        if (!*translator) continue;
        QCoreApplication::removeTranslator(*translator);
        delete *translator;
        *translator = nullptr;
    }
    // English is the texts' own language: no translation of it is loaded, not even one that
    // a later language in the list would give.
    if (locale.uiLanguages().value(0).startsWith(QLatin1String("en")) ||
        locale.language() == QLocale::C)
        return false;
    game = new QTranslator(QCoreApplication::instance());
    if (!game->load(locale, QStringLiteral("morvanel"), QStringLiteral("_"),
                    QStringLiteral(":/i18n"))) {
        delete game;
        game = nullptr;
        return false;
    }
    QCoreApplication::installTranslator(game);
    // Qt's words in the same language, so that a window without the game's translation stays
    // English throughout.
    qt = new QTranslator(QCoreApplication::instance());
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    return true;
}
