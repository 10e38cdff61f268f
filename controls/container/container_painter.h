#pragma once
// How a registered container looks: composed over its background snapshot and copied to the
// screen in one piece. owner is the skin-table number, position the container's place in that
// record's containers.
#include <windows.h>

namespace lumbra {

struct ContainerElement;

// Composes the container and copies it into dc, or into its own frame DC when dc is null; the
// next paint then only repaints.
void PaintContainer(int owner, int position, HDC dc);
// Composes the container, copies it into its frame DC and lets its transparent children paint
// themselves again over the new background.
void RepaintContainer(int owner, int position, HWND container);
// The windows docked inside the container, stretched to its client size.
void LayoutContainerPanels(int owner, int position);

// The layers of the composition, drawn into a snapshot DC of the container's client area.
void PaintGroupBox(int owner, int position, HDC target);
void PaintTabControl(HWND tabControl, HDC target);
// A static that serves as a panel: its text as the static would show it (SS_CENTER, SS_RIGHT,
// SS_CENTERIMAGE), in the font read at registration.
void PaintPanelCaption(const ContainerElement& panel, HDC target, const RECT& client);
// A static of text, whose caption the panel look must draw.
bool IsTextPanel(HWND window);

// Left edge of a group box caption tw wide in a box w wide: centred for BS_CENTER, 10 from the
// left for BS_LEFT, otherwise 10 from the right.
int GroupBoxCaptionLeft(LONG_PTR style, int width, int textWidth);

}  // namespace lumbra
