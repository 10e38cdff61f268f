#pragma once
// Room for a dressed message box's texts.
#include <windows.h>

namespace lumbra {

// The platform sized the text controls for its own text drawing; the glow text runs a little
// wider and taller and would lose its last characters. Each text control grows to what its
// text needs, what lies below it moves down, and the box grows to hold them. Run once the
// platform has laid the box out, which on some platforms is only after it was dressed.
void FitMessageBoxTexts(HWND box);

}  // namespace lumbra
