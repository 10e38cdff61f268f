#pragma once
// The looks of one item of a picture-button strip: normal, selected, pressed and the hover
// highlight at an alpha of the fade.
#include "controls/picture_button/picture_button_record.h"

#include <optional>

namespace lumbra {

class GraphicsObject;

struct ItemLook {
    std::optional<int> hotAlpha;  // 0 … 160 while the highlight fades in or out
    bool pressed = false;
};

// Draws item (1-based) into graphics at its cell, over whatever lies there.
void PaintItem(PictureButtonRecord& record, int item, GraphicsObject& graphics, const ItemLook& look);

}  // namespace lumbra
