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
    game = new QTranslator(QCoreApplication::instance());
    // English is the texts' own language: no other translation is loaded for it, not even one
    // that a later language in the list would give; its translation holds only the singular and
    // plural forms of the counted texts. A language that the game does not have stays English
    // too.
    const bool english = locale.uiLanguages().value(0).startsWith(QLatin1String("en")) ||
                         locale.language() == QLocale::C;
    if (english ||
        !game->load(locale, QStringLiteral("morvanel"), QStringLiteral("_"),
                    QStringLiteral(":/i18n")) ||
        game->language().startsWith(QLatin1String("en"))) {
        if (game->load(QStringLiteral("morvanel_en"), QStringLiteral(":/i18n")))
            QCoreApplication::installTranslator(game);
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

QString QtText(const morvanel::Text& text, int count) {
    return QCoreApplication::translate(text.context, text.source, text.comment,
                                       text.counted ? count : -1);
}

std::string QtTranslator::Translate(const morvanel::Text& text, int count) const {
    return QtText(text, count).toStdString();
}
