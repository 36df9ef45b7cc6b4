#pragma once

class QWidget;

// What a screen reader finds in the window beyond what Qt gives each control: the window is a
// frame named by its title, and the controls marked here are left out of the tree that the
// screen reader walks (decorations, and captions that another control already says).

// Makes `window`, a top-level QWidget, a frame named by its title, whose accessible children
// are its controls less those hidden with HideFromScreenReaders. Call it first thing in the
// window's constructor, before anything asks for the window's accessible interface.
void ShowAsFrame(QWidget* window);

// Makes `group`, a widget that holds controls, a group to a screen reader, whose accessible
// children are its controls less those hidden with HideFromScreenReaders. Call it before
// anything asks for the group's accessible interface.
void ShowAsGroup(QWidget* group);

// Leaves `control` out of the accessible children of the window or group that holds it; it
// stays on screen as it is.
void HideFromScreenReaders(QWidget* control);
