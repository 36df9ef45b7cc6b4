#include "look.h"

#include "colours.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QList>
#include <QPalette>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QStyleOptionSpinBox>

#include <algorithm>

namespace {

// Hands out one palette object for each distinct set of colours, so that equal palettes share
// one cache key.
class PaletteTable {
public:
    QPalette Shared(const QPalette& palette) {
        QPalette shared = palette;
        const auto known = std::find(palettes_.begin(), palettes_.end(), palette);
        if (known != palettes_.end()) {
            shared = *known;
        } else {
            if (palettes_.size() == Capacity) palettes_.removeFirst();
            palettes_.append(palette);
        }
        shared.setCurrentColorGroup(palette.currentColorGroup());
        return shared;
    }

private:
    // The window has a handful of distinct palettes; the bound only guards against many more.
    static constexpr qsizetype Capacity = 32;
    QList<QPalette> palettes_;
};

// Fusion with the check box indicator and caption spacing of the layout (13 and 4 pixels), so
// that a caption like "Ordered Coins" fits its 89 pixels; a check box that reacts to a click
// anywhere in its area; a spin box whose frame fills its rectangle, where Fusion leaves a pixel
// free above and below; and button panels drawn from a shared palette of equal colours.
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

    // Draws as Fusion does; a button panel in equal colours is drawn from one shared palette.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        // Fusion caches each button panel under a name that holds the palette's cache key, and
        // every setPalette() makes a new key, even for colours seen before. The cells change
        // their caption colour on almost every move, so each move would otherwise add new
        // panels to the pixmap cache (up to its 10 MB) and new names to its name table.
        if (element == PE_PanelButtonCommand && option) {
            // A push button's panel comes with its button option, a tool button's (the cells)
            // with a plain one.
            if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option))
                return DrawShared(element, *button, painter, widget);
            if (option->type == QStyleOption::SO_Default)
                return DrawShared(element, *option, painter, widget);
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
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

private:
    template <typename Option>
    void DrawShared(PrimitiveElement element, const Option& option, QPainter* painter,
                    const QWidget* widget) const {
        Option shared = option;
        shared.palette = palettes_.Shared(option.palette);
        QProxyStyle::drawPrimitive(element, &shared, painter, widget);
    }

    mutable PaletteTable palettes_;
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

QPalette WindowPalette() {
    QPalette palette = QApplication::style()->standardPalette();
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        const auto colourGroup = QPalette::ColorGroup(group);
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto colourRole = QPalette::ColorRole(role);
            // Set anew, each role counts as the window's own.
            palette.setBrush(colourGroup, colourRole, palette.brush(colourGroup, colourRole));
        }
        palette.setColor(colourGroup, QPalette::Window, ButtonFaceColour);
        palette.setColor(colourGroup, QPalette::Button, ButtonFaceColour);
        if (colourGroup != QPalette::Disabled) {
            palette.setColor(colourGroup, QPalette::WindowText, WindowTextColour);
            palette.setColor(colourGroup, QPalette::ButtonText, WindowTextColour);
        }
    }
    return palette;
}

void SetUpLook() {
    // Liberation Sans and Arimo share Arial's metrics, close to Tahoma's at these sizes.
    QFont::insertSubstitutions(QStringLiteral("Tahoma"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                QStringLiteral("DejaVu Sans Condensed"),
                                QStringLiteral("DejaVu Sans")});
    QApplication::setStyle(new LayoutStyle);
}
