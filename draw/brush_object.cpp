/*
 * Clones a brush into an AnyBrushObject, as the copy may be of any kind, and reads which kind a
 * brush is.
 */
#include "draw/brush_object.h"

#include "draw/gdip_args.h"

namespace lumbra {

bool BrushObject::Clone(AnyBrushObject& target) const {
    Gdiplus::GpBrush* brush = nullptr;
    return target.Adopt(gdip::GdipCloneBrush(handle_, &brush), brush);
}

int BrushObject::GetBrushType() const {
    return Read<Gdiplus::BrushType>([&](auto* v) { return gdip::GdipGetBrushType(handle_, v); });
}

}  // namespace lumbra
