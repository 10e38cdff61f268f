/*
 * Wraps a library pen handle in PenObject. Each setter passes its argument to the matching
 * flat-API call, cast to the library's enum where there is one, and hands the status to
 * TrackStatus. The caller gets true on Ok, and LastStatus holds the code on the same thread.
 * Scalar getters give Read a callback that fills an out-value. Creation and Clone give the new
 * handle and its status to Adopt on the receiving object. The array getters read a count, fill a
 * vector of that size, and replace the caller's vector only when every call succeeds.
 */
#include "draw/pen_object.h"

#include "draw/brush_object.h"
#include "draw/gdip_args.h"
#include "draw/matrix_object.h"

namespace lumbra {

// The new pen and the status of its creation go to Adopt on this object together, and pen stays
// null when the library call fails. The unit falls back to 0 through UnitOf.
bool PenObject::Create(std::uint32_t argb, float width, std::optional<int> unit) {
    Gdiplus::GpPen* pen = nullptr;
    return Adopt(gdip::GdipCreatePen1(argb, width, UnitOf(unit, 0), &pen), pen);
}

bool PenObject::CreateWithBrush(const BrushObject& brush, float width, std::optional<int> unit) {
    Gdiplus::GpPen* pen = nullptr;
    return Adopt(gdip::GdipCreatePen2(brush.GetNativeHandle(), width, UnitOf(unit, 0), &pen), pen);
}

// target adopts the copy, not this pen, so each of the two handles is owned and released on its
// own.
bool PenObject::Clone(PenObject& target) const {
    Gdiplus::GpPen* pen = nullptr;
    return target.Adopt(gdip::GdipClonePen(handle_, &pen), pen);
}

float PenObject::GetWidth() const {
    // Read is given a callback that fills its out-pointer from the library. The getters below all
    // work this way and differ only in the type they read.
    return Read<float>([&](float* v) { return gdip::GdipGetPenWidth(handle_, v); });
}

bool PenObject::SetWidth(float width) { return TrackStatus(gdip::GdipSetPenWidth(handle_, width)); }

int PenObject::GetUnit() const {
    return Read<Gdiplus::Unit>([&](auto* v) { return gdip::GdipGetPenUnit(handle_, v); });
}

bool PenObject::SetUnit(int unit) { return TrackStatus(gdip::GdipSetPenUnit(handle_, static_cast<Gdiplus::Unit>(unit))); }

bool PenObject::SetLineCap(int startCap, int endCap, int dashCap) {
    // All three caps go in one library call. The casts pass the ints through unchecked, so any
    // out-of-range value shows up only in the library's status.
    return TrackStatus(gdip::GdipSetPenLineCap197819(handle_, static_cast<Gdiplus::LineCap>(startCap),
                                                     static_cast<Gdiplus::LineCap>(endCap),
                                                     static_cast<Gdiplus::DashCap>(dashCap)));
}

// Forwards unchanged to SetLineCap, so both names record the same status.
bool PenObject::SetLineCapAll(int startCap, int endCap, int dashCap) { return SetLineCap(startCap, endCap, dashCap); }

bool PenObject::SetStartCap(int cap) {
    return TrackStatus(gdip::GdipSetPenStartCap(handle_, static_cast<Gdiplus::LineCap>(cap)));
}

bool PenObject::SetEndCap(int cap) {
    return TrackStatus(gdip::GdipSetPenEndCap(handle_, static_cast<Gdiplus::LineCap>(cap)));
}

bool PenObject::SetDashCap(int cap) {
    return TrackStatus(gdip::GdipSetPenDashCap197819(handle_, static_cast<Gdiplus::DashCap>(cap)));
}

int PenObject::GetStartCap() const {
    return Read<Gdiplus::LineCap>([&](auto* v) { return gdip::GdipGetPenStartCap(handle_, v); });
}

int PenObject::GetEndCap() const {
    return Read<Gdiplus::LineCap>([&](auto* v) { return gdip::GdipGetPenEndCap(handle_, v); });
}

int PenObject::GetDashCap() const {
    return Read<Gdiplus::DashCap>([&](auto* v) { return gdip::GdipGetPenDashCap197819(handle_, v); });
}

// Reads the same value as GetDashCap.
int PenObject::GetDashCapAlt() const { return GetDashCap(); }

bool PenObject::SetLineJoin(int join) {
    return TrackStatus(gdip::GdipSetPenLineJoin(handle_, static_cast<Gdiplus::LineJoin>(join)));
}

int PenObject::GetLineJoin() const {
    return Read<Gdiplus::LineJoin>([&](auto* v) { return gdip::GdipGetPenLineJoin(handle_, v); });
}

bool PenObject::SetCustomStartCap(Gdiplus::GpCustomLineCap* cap) {
    return TrackStatus(gdip::GdipSetPenCustomStartCap(handle_, cap));
}

Gdiplus::GpCustomLineCap* PenObject::GetCustomStartCap() const {
    return Read<Gdiplus::GpCustomLineCap*>([&](auto* v) { return gdip::GdipGetPenCustomStartCap(handle_, v); });
}

bool PenObject::SetCustomEndCap(Gdiplus::GpCustomLineCap* cap) {
    return TrackStatus(gdip::GdipSetPenCustomEndCap(handle_, cap));
}

Gdiplus::GpCustomLineCap* PenObject::GetCustomEndCap() const {
    return Read<Gdiplus::GpCustomLineCap*>([&](auto* v) { return gdip::GdipGetPenCustomEndCap(handle_, v); });
}

bool PenObject::SetMiterLimit(float limit) { return TrackStatus(gdip::GdipSetPenMiterLimit(handle_, limit)); }

float PenObject::GetMiterLimit() const {
    return Read<float>([&](float* v) { return gdip::GdipGetPenMiterLimit(handle_, v); });
}

bool PenObject::SetAlignment(int alignment) {
    // The library calls alignment the pen mode, so SetAlignment and GetAlignment map onto
    // GdipSetPenMode and GdipGetPenMode.
    return TrackStatus(gdip::GdipSetPenMode(handle_, static_cast<Gdiplus::PenAlignment>(alignment)));
}

int PenObject::GetAlignment() const {
    return Read<Gdiplus::PenAlignment>([&](auto* v) { return gdip::GdipGetPenMode(handle_, v); });
}

bool PenObject::SetTransform(const MatrixObject& matrix) {
    return TrackStatus(gdip::GdipSetPenTransform(handle_, matrix.GetNativeHandle()));
}

bool PenObject::GetTransform(MatrixObject& target) const {
    // The library fills an existing matrix rather than returning one, so a new matrix is made
    // first. target is assigned only after both steps succeed, and keeps what it held if either
    // fails.
    MatrixObject matrix;
    if (!matrix.Create() || !TrackStatus(gdip::GdipGetPenTransform(handle_, matrix.GetNativeHandle()))) return false;
    target = std::move(matrix);
    return true;
}

bool PenObject::ResetTransform() { return TrackStatus(gdip::GdipResetPenTransform(handle_)); }

bool PenObject::MultiplyTransform(const MatrixObject& matrix, Order order) {
    return TrackStatus(gdip::GdipMultiplyPenTransform(handle_, matrix.GetNativeHandle(), OrderOf(order)));
}

bool PenObject::RotateTransform(float angle, Order order) {
    return TrackStatus(gdip::GdipRotatePenTransform(handle_, angle, OrderOf(order)));
}

bool PenObject::RotateTransformAt(float angle, PointF centre, Order order) {
    // AboutCentre gets the centre, the order and two callbacks. One translates the pen transform
    // by (dx, dy) and the other rotates it, each using the order value that AboutCentre passes in.
    return AboutCentre(
        centre, order, [&](float dx, float dy, auto o) { return gdip::GdipTranslatePenTransform(handle_, dx, dy, o); },
        [&](auto o) { return gdip::GdipRotatePenTransform(handle_, angle, o); });
}

bool PenObject::ScaleTransform(float sx, float sy, Order order) {
    return TrackStatus(gdip::GdipScalePenTransform(handle_, sx, sy, OrderOf(order)));
}

bool PenObject::ScaleTransformAt(float sx, float sy, PointF centre, Order order) {
    // Same pattern as RotateTransformAt, with a scale step in place of the rotation.
    return AboutCentre(
        centre, order, [&](float dx, float dy, auto o) { return gdip::GdipTranslatePenTransform(handle_, dx, dy, o); },
        [&](auto o) { return gdip::GdipScalePenTransform(handle_, sx, sy, o); });
}

bool PenObject::TranslateTransform(float dx, float dy, Order order) {
    return TrackStatus(gdip::GdipTranslatePenTransform(handle_, dx, dy, OrderOf(order)));
}

std::uint32_t PenObject::GetColor() const {
    return Read<Gdiplus::ARGB>([&](Gdiplus::ARGB* v) { return gdip::GdipGetPenColor(handle_, v); });
}

bool PenObject::SetColor(std::uint32_t argb) { return TrackStatus(gdip::GdipSetPenColor(handle_, argb)); }

bool PenObject::SetBrush(const BrushObject& brush) {
    return TrackStatus(gdip::GdipSetPenBrushFill(handle_, brush.GetNativeHandle()));
}

bool PenObject::GetBrush(AnyBrushObject& target) const {
    Gdiplus::GpBrush* brush = nullptr;
    const GpStatus status = gdip::GdipGetPenBrushFill(handle_, &brush);
    // target gets a handle in both cases, null when the call fails, and only then is the status
    // recorded and returned.
    target.SetNativeHandle(status == Gdiplus::Ok ? brush : nullptr);
    return TrackStatus(status);
}

int PenObject::GetPenType() const {
    return Read<Gdiplus::PenType>([&](auto* v) { return gdip::GdipGetPenFillType(handle_, v); });
}

bool PenObject::SetDashStyle(int style) {
    return TrackStatus(gdip::GdipSetPenDashStyle(handle_, static_cast<Gdiplus::DashStyle>(style)));
}

int PenObject::GetDashStyle() const {
    return Read<Gdiplus::DashStyle>([&](auto* v) { return gdip::GdipGetPenDashStyle(handle_, v); });
}

float PenObject::GetDashOffset() const {
    return Read<float>([&](float* v) { return gdip::GdipGetPenDashOffset(handle_, v); });
}

bool PenObject::SetDashOffset(float offset) { return TrackStatus(gdip::GdipSetPenDashOffset(handle_, offset)); }

bool PenObject::GetDashPattern(std::vector<float>& target) const {
    INT count = 0;
    // The count comes first so the vector can be sized; a count of 4, for example, gives four
    // floats to fill.
    if (!TrackStatus(gdip::GdipGetPenDashCount(handle_, &count))) return false;
    std::vector<float> pattern(static_cast<std::size_t>(count));
    // A count of 0 skips the array call, so target becomes empty and the method still returns
    // true. target is replaced only when every call has succeeded.
    if (count > 0 && !TrackStatus(gdip::GdipGetPenDashArray(handle_, pattern.data(), count))) return false;
    target = std::move(pattern);
    return true;
}

bool PenObject::SetDashPattern(const std::vector<float>& pattern) {
    // The vector's size is passed as INT, so an empty pattern sends a count of 0 to the library.
    return TrackStatus(gdip::GdipSetPenDashArray(handle_, pattern.data(), static_cast<INT>(pattern.size())));
}

bool PenObject::SetCompoundArray(const std::vector<float>& values) {
    return TrackStatus(gdip::GdipSetPenCompoundArray(handle_, values.data(), static_cast<INT>(values.size())));
}

bool PenObject::GetCompoundArray(std::vector<float>& target) const {
    INT count = 0;
    if (!TrackStatus(gdip::GdipGetPenCompoundCount(handle_, &count))) return false;
    std::vector<float> values(static_cast<std::size_t>(count));
    // Same count-then-array order as GetDashPattern, and the array call is skipped when the count
    // is 0.
    if (count > 0 && !TrackStatus(gdip::GdipGetPenCompoundArray(handle_, values.data(), count))) return false;
    target = std::move(values);
    return true;
}

}  // namespace lumbra
