#include "announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QStatusBar>
#include <QWidget>

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)

namespace {

// How many notices stay alive after they appeared: long enough for the screen reader to read
// each one, which it does after the event loop answers its questions.
constexpr size_t KeptNotices = 4;

// One sentence, as a widget of no size that only a screen reader sees.
class Notice final : public QWidget {
    Q_OBJECT

public:
    Notice(const QString& sentence, QWidget* parent) : QWidget(parent), sentence(sentence) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 0, 0);
    }

    const QString sentence;
};

// A notice is a notification whose name is its sentence. The name never changes: a screen
// reader keeps the name it read once, and Qt 6.4 tells of a name change without the new name.
class NoticeInterface final : public QAccessibleWidget {
public:
    explicit NoticeInterface(Notice* notice)
        : QAccessibleWidget(notice, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return static_cast<const Notice*>(widget())->sentence;
        return {};
    }
};

QAccessibleInterface* NoticeFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("Notice"))
        if (auto* notice = qobject_cast<Notice*>(object)) return new NoticeInterface(notice);
    return nullptr;
}

} // namespace

Announcer::Announcer(QWidget* window) : QObject(window) {
    static const bool installed = [] {
        QAccessible::installFactory(NoticeFactory);
        return true;
    }();
    Q_UNUSED(installed);
    bar_ = new QStatusBar(window);
    bar_->setObjectName(QStringLiteral("announcements"));
    bar_->setAccessibleName(tr("Announcements"));
    bar_->setSizeGripEnabled(false);
    bar_->setGeometry(0, 0, 0, 0);
}

void Announcer::say(const QString& sentence) {
    if (!QAccessible::isActive()) return;
    auto* notice = new Notice(sentence, bar_);
    notice->show();
    notices_.emplace_back(notice);
    while (notices_.size() > KeptNotices) {
        delete notices_.front();
        notices_.pop_front();
    }
}

#include "announcer.moc"

#else

Announcer::Announcer(QWidget* window) : QObject(window), window_(window) {}

void Announcer::say(const QString& sentence) {
    if (!QAccessible::isActive()) return;
    QAccessibleAnnouncementEvent event(window_, sentence);
    event.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
    QAccessible::updateAccessibility(&event);
}

#endif
