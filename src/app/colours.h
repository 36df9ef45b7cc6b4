#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

// The fixed colours of the window: the sides' blue and red, black, and the platform's button face
// (clBtnFace) and window text (clWindowText) as the window's layout names them.
inline const QColor BlueColour(0, 0, 255);
inline const QColor RedColour(255, 0, 0);
inline const QColor BlackColour(0, 0, 0);
inline const QColor ButtonFaceColour(240, 240, 240);
inline const QColor WindowTextColour(0, 0, 0);
inline const QColor LogBackground(252, 241, 199);

// The colour of a side (Blue +1, Red -1), and of a coin: Blue's odd coins blue, Red's even
// coins red.
inline QColor SideColour(int side) {
    return side > 0 ? BlueColour : RedColour;
}
inline QColor CoinColour(int coin) {
    return SideColour(coin % 2 == 1 ? 1 : -1);
}

// Sets the colour of the roles for an enabled control; a disabled one keeps the style's grey.
inline void SetEnabledColour(QWidget* widget, std::initializer_list<QPalette::ColorRole> roles,
                             const QColor& colour) {
    QPalette palette = widget->palette();
    for (const QPalette::ColorRole role : roles) {
        palette.setColor(QPalette::Active, role, colour);
        palette.setColor(QPalette::Inactive, role, colour);
    }
    widget->setPalette(palette);
}

// Sets the colour in which a label, a check box or a button writes its caption.
inline void SetTextColour(QWidget* widget, const QColor& colour) {
    SetEnabledColour(widget, {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}, colour);
}
