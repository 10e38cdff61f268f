#pragma once
// The picture a tab skin keeps in its back buffer: header strip, page shape with gradient and
// picture, grooves, items and outline, over what already lies in the buffer.
#include "controls/tab_skin/tab_skin_record.h"

#include <windows.h>

namespace lumbra {

class GraphicsObject;

// The page inside a client of size client, what the header strip leaves of it.
RectF TabPageArea(const TabSkinRecord& record, SIZE client);

// Header strip, page shape with gradient and picture, grooves.
void PaintPageGround(GraphicsObject& graphics, const TabSkinRecord& record, SIZE client);
// Picture and text items, outline.
void PaintPageItems(GraphicsObject& graphics, const TabSkinRecord& record, SIZE client);
// Both.
void PaintTabPage(GraphicsObject& graphics, const TabSkinRecord& record, SIZE client);

}  // namespace lumbra
