#pragma once
// Which installed face shows a text. The drawing library draws a character its face lacks as an
// empty box, or nothing when the face is missing, so a text goes to a face that has it all.
#include <string>
#include <string_view>

namespace lumbra {

class FontObject;

// The face the skin is designed with.
inline constexpr wchar_t kDesignFace[] = L"宋体";

// face when it is installed and has every character of text; else the design face when it has
// them; else the first installed face of the Chinese character set that has them. When none has
// them all: face if installed, else the design face if installed, else any Chinese face, else face.
std::wstring FaceForText(const std::wstring& face, std::wstring_view text);

// The thread's cached font of FaceForText(face, text); null when no face can be made.
const FontObject* FontForText(const std::wstring& face, float size, int style, int unit, std::wstring_view text);

}  // namespace lumbra
