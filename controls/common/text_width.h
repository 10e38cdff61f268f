#pragma once
// How wide the drawing library lays out a text.
#include <string>

namespace lumbra {

// The measured width of text in that font (unit world), rounded down, plus one; 0 when the font
// cannot be made.
int MeasureTextWidth(const std::wstring& text, const std::wstring& face, int size, int style);

}  // namespace lumbra
