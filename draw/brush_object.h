#pragma once
// What the four brush kinds share. A brush read back from the library (a pen's brush, a
// clone) may be of any kind: it goes into an AnyBrushObject, never into an object of one kind
// whose operations would call the wrong functions on it. GetBrushType tells which it is.
#include "draw/gdip.h"

namespace lumbra {

class AnyBrushObject;

class BrushObject : public DrawingObject<Gdiplus::GpBrush, gdip::GdipDeleteBrush> {
public:
    bool Clone(AnyBrushObject& target) const;
    int GetBrushType() const;

protected:
    BrushObject() = default;
    BrushObject(BrushObject&&) noexcept = default;
    BrushObject& operator=(BrushObject&&) noexcept = default;
    ~BrushObject() = default;
};

// A brush of whatever kind the library handed back.
class AnyBrushObject : public BrushObject {};

}  // namespace lumbra
