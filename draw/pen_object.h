/*
 * Declares PenObject, which owns a library pen through DrawingObject with GdipDeletePen as the
 * deleter. Enum settings cross the interface as plain ints. Setters, creators and array getters
 * return true on success and record the status, while scalar getters return the value itself. The
 * rotate, scale, translate and multiply calls take an Order that is absent by default.
 */
#pragma once
// A pen: colour or brush, width, caps, joins, dashes and its own transform.
#include "draw/gdip.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace lumbra {

// Used here only by reference, so declared rather than included.
class AnyBrushObject;
class BrushObject;
class MatrixObject;

class PenObject : public DrawingObject<Gdiplus::GpPen, gdip::GdipDeletePen> {
public:
    using Order = std::optional<int>;

    // unit: 0 (world) when not given.
    bool Create(std::uint32_t argb, float width, std::optional<int> unit = std::nullopt);
    // The brush supplies the pen's fill, and the unit falls back to 0 as in Create.
    bool CreateWithBrush(const BrushObject& brush, float width, std::optional<int> unit = std::nullopt);
    bool Clone(PenObject& target) const;
    float GetWidth() const;
    bool SetWidth(float width);
    int GetUnit() const;
    bool SetUnit(int unit);
    bool SetLineCap(int startCap, int endCap, int dashCap);
    // Identical to SetLineCap.
    bool SetLineCapAll(int startCap, int endCap, int dashCap);
    bool SetStartCap(int cap);
    bool SetEndCap(int cap);
    bool SetDashCap(int cap);
    int GetStartCap() const;
    int GetEndCap() const;
    int GetDashCap() const;
    // Identical to GetDashCap.
    int GetDashCapAlt() const;
    bool SetLineJoin(int join);
    int GetLineJoin() const;
    bool SetCustomStartCap(Gdiplus::GpCustomLineCap* cap);
    // A new custom cap owned by the caller (GdipDeleteCustomLineCap).
    Gdiplus::GpCustomLineCap* GetCustomStartCap() const;
    bool SetCustomEndCap(Gdiplus::GpCustomLineCap* cap);
    Gdiplus::GpCustomLineCap* GetCustomEndCap() const;
    bool SetMiterLimit(float limit);
    float GetMiterLimit() const;
    bool SetAlignment(int alignment);
    int GetAlignment() const;
    bool SetTransform(const MatrixObject& matrix);
    bool GetTransform(MatrixObject& target) const;
    bool ResetTransform();
    // An absent Order is handed to OrderOf, which picks the matrix order used.
    bool MultiplyTransform(const MatrixObject& matrix, Order order = std::nullopt);
    bool RotateTransform(float angle, Order order = std::nullopt);
    // Built from a translate step and a rotate step around centre.
    bool RotateTransformAt(float angle, PointF centre, Order order = std::nullopt);
    bool ScaleTransform(float sx, float sy, Order order = std::nullopt);
    bool ScaleTransformAt(float sx, float sy, PointF centre, Order order = std::nullopt);
    bool TranslateTransform(float dx, float dy, Order order = std::nullopt);
    std::uint32_t GetColor() const;
    bool SetColor(std::uint32_t argb);
    bool SetBrush(const BrushObject& brush);
    // A new brush in target; its kind is target.GetBrushType().
    bool GetBrush(AnyBrushObject& target) const;
    int GetPenType() const;
    bool SetDashStyle(int style);
    int GetDashStyle() const;
    float GetDashOffset() const;
    bool SetDashOffset(float offset);
    // Gives an empty pattern and true for a pen with no dash values.
    bool GetDashPattern(std::vector<float>& target) const;
    bool SetDashPattern(const std::vector<float>& pattern);
    bool SetCompoundArray(const std::vector<float>& values);
    // target is left unchanged when any library call fails.
    bool GetCompoundArray(std::vector<float>& target) const;
};

}  // namespace lumbra
