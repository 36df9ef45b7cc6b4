#pragma once

// Sets up the look the window is laid out for: a close face wherever "Tahoma" is missing, and
// check boxes whose captions start where the layout expects them. Call once, after the
// application object exists and before the window is made.
void SetUpLook();
