#pragma once

#include <QFont>
#include <QPalette>

// Sets up the look the window is laid out for: a close face wherever "Tahoma" is missing, and
// check boxes whose captions start where the layout expects them. Call once, after the
// application object exists and before the window is made.
void SetUpLook();

// A font of the window's layout, sized in pixels. Where the face standing in for Tahoma runs
// wider than Tahoma, it is condensed so that the captions still fit their controls.
QFont LayoutFont(int pixels, bool bold = false, bool underline = false);

// The window's own colours, whatever the desktop's: the light face of the layout style with
// ButtonFaceColour for the window and the buttons and black text. Every role is set, so that a dark
// desktop palette changes none of them; the window's dialogs and menus take it too.
QPalette WindowPalette();
