#pragma once
// The theme and the painted frame of a skinned window: region, background, border, caption,
// title buttons and status strip, all into the window's back buffer, copied to the screen in
// rectangles.
#include "draw/byte_buffer.h"
#include "skin/frame_dc.h"

#include <windows.h>

#include <optional>
#include <string>

namespace lumbra {

class GraphicsObject;
struct SkinWindowRecord;

// The base colour that SetSkinTheme takes from a theme picture given as bytes, the picture decoded
// and kept for the painters meanwhile; any thread may ask, so that the decoding need not hold up
// the window's thread. Nothing when bytes are not a picture.
std::optional<COLORREF> ThemePictureColour(const ByteBuffer& pictureBytes);
// accentColour -1 makes the accent follow the base colour; not given means 0xDDCA22. A missing
// pictureMode means 4. Repaints every visible skinned window.
void SetSkinTheme(const std::wstring& pictureFile, const ByteBuffer& pictureBytes,
                  std::optional<COLORREF> baseColour = std::nullopt,
                  std::optional<COLORREF> accentColour = std::nullopt,
                  std::optional<int> pictureMode = std::nullopt);

// Rebuilds the whole back buffer of window skinIndex; with blit, copies it to the window
// (through dc when given).
void PaintFrame(int skinIndex, HDC dc, bool blitToWindow);
void SetRoundRegion(HWND window);
// button is 1-based. Outside a frame paint (graphics null) the button's rectangle is copied
// to the window.
void PaintTitleButton(int skinIndex, int button, GraphicsObject* graphics, bool pressed, int hoverAlpha);
// The same on a record held already: a message box on another thread may renumber the table
// between a lookup by number and the paint.
void PaintTitleButton(SkinWindowRecord& record, int button, GraphicsObject* graphics, bool pressed, int hoverAlpha);
// With text, paints that text instead of the window's own (used while it changes).
void PaintCaption(int skinIndex, GraphicsObject* graphics, const std::optional<std::wstring>& text = std::nullopt);
// cell is 0-based.
void PaintStatusCell(int skinIndex, GraphicsObject* graphics, int cell);

// Invalidates the window's skinned direct children after its frame changed.
void RefreshChildControls(int skinIndex);
// Copy rect (left, top, right, bottom, client coordinates) of the band as painted before the
// caption and buttons, or of the strip before its cells, back into the back buffer.
void RestoreFromTitleCache(int skinIndex, const RECT& rect);
void RestoreFromTitleCache(const SkinWindowRecord& record, const RECT& rect);
void RestoreFromStatusCache(int skinIndex, const RECT& rect);

}  // namespace lumbra
