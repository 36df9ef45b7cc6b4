#include "look.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionSpinBox>

namespace {

// Fusion with the check box indicator and caption spacing of the layout (13 and 4 pixels), so
// that a caption like "Ordered Coins" fits its 89 pixels; a check box that reacts to a click
// anywhere in its area; and a spin box whose frame fills its rectangle, where Fusion leaves a
// pixel free above and below.
class LayoutStyle final : public QProxyStyle {
public:
    LayoutStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget) const override {
        if (element == SE_CheckBoxClickRect) return option->rect;
        return QProxyStyle::subElementRect(element, option, widget);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override {
        if (control == CC_SpinBox) {
            if (const auto* spin = qstyleoption_cast<const QStyleOptionSpinBox*>(option)) {
                QStyleOptionSpinBox full = *spin;
                full.rect.adjust(0, -1, 0, 1);
                QProxyStyle::drawComplexControl(control, &full, painter, widget);
                return;
            }
        }
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        switch (metric) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
            return 13;
        case PM_CheckBoxLabelSpacing:
            return 4;
        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }
};

// The widest caption for its room: "Ordered Coins" has 71 pixels beside its check box.
constexpr int OrderedCoinsRoom = 71;

// The stretch, in percent, that makes the layout face as narrow as the layout needs.
int LayoutStretch() {
    static const int stretch = [] {
        QFont font(QStringLiteral("Tahoma"));
        font.setPixelSize(11);
        font.setUnderline(true);
        const int width = QFontMetrics(font).horizontalAdvance(QStringLiteral("Ordered Coins"));
        return width <= OrderedCoinsRoom ? 100 : 100 * OrderedCoinsRoom / width;
    }();
    return stretch;
}

} // namespace

QFont LayoutFont(int pixels, bool bold, bool underline) {
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setUnderline(underline);
    if (LayoutStretch() != 100) font.setStretch(LayoutStretch());
    return font;
}

void SetUpLook() {
    // Liberation Sans and Arimo share Arial's metrics, close to Tahoma's at these sizes.
    QFont::insertSubstitutions(QStringLiteral("Tahoma"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                QStringLiteral("DejaVu Sans Condensed"),
                                QStringLiteral("DejaVu Sans")});
    QApplication::setStyle(new LayoutStyle);
}
