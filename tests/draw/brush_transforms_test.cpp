/*
 * Checks that the transform, gradient-blend and preset-colour operations of the GDI+ wrapper
 * objects produce the expected matrices and values. CheckTransforms runs each operation on a brush
 * from a reset matrix and reads back the six elements (m11, m12, m21, m22, dx, dy). The
 * AboutCentre test runs the same scale-at and rotate-at steps through std::function adapters on
 * graphics, pen, brushes and a matrix, starting from a translation, in both prepend and append
 * order. CheckGradient covers the rectangle, gamma, blend and interpolation colours shared by both
 * gradient kinds. Where a linear gradient cannot rotate, the failure status must be what the
 * wrapper reports.
 */
#include "draw_test_support.h"

#include "draw/bitmap_object.h"
#include "draw/linear_gradient_brush_object.h"
#include "draw/matrix_object.h"
#include "draw/path_gradient_brush_object.h"
#include "draw/pen_object.h"
#include "draw/texture_brush_object.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

namespace lumbra::test {
namespace {

using Elements = std::array<float, 6>;
// GDI+ Status value NotImplemented.
constexpr int kNotImplemented = 6;

template <typename Brush>
Elements TransformOf(const Brush& brush) {
    MatrixObject matrix;
    // A failed read gives all zeros, which fails the following comparisons.
    if (!brush.GetTransform(matrix)) return {};
    return matrix.GetElements();
}

void ExpectElements(const Elements& actual, const Elements& expected, const char* step) {
    // A tolerance is needed because a 90° rotation leaves tiny float residues in place of exact
    // zeros.
    for (size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-4) << step << " [" << i << "]";
}

// Each operation must reach its own library call on the brush's own kind. Wine 8 does not
// rotate a linear gradient (NotImplemented): there the status must come through.
template <typename Brush>
void CheckTransforms(Brush& brush, bool rotates) {
    constexpr Elements kIdentity{1, 0, 0, 1, 0, 0};
    // A new gradient may hold a matrix of its own.
    ASSERT_TRUE(brush.ResetTransform());
    ExpectElements(TransformOf(brush), kIdentity, "reset");
    ASSERT_TRUE(brush.TranslateTransform(5, 7));
    ExpectElements(TransformOf(brush), {1, 0, 0, 1, 5, 7}, "translate");
    ASSERT_TRUE(brush.ResetTransform());
    ASSERT_TRUE(brush.ScaleTransform(2, 3));
    ExpectElements(TransformOf(brush), {2, 0, 0, 3, 0, 0}, "scale");
    ASSERT_TRUE(brush.ResetTransform());
    if (rotates) {
        ASSERT_TRUE(brush.RotateTransform(90));
        ExpectElements(TransformOf(brush), {0, 1, -1, 0, 0, 0}, "rotate");
    } else {
        EXPECT_FALSE(brush.RotateTransform(90));
        EXPECT_EQ(LastStatus(), kNotImplemented);
    }

    for (int order : {0, 1}) {
        // About (10, 10) the centre stays where it is.
        ASSERT_TRUE(brush.ResetTransform());
        ASSERT_TRUE(brush.ScaleTransformAt(2, 3, PointF(10, 10), order));
        // Scaling by (2, 3) about (10, 10) maps x to 2x − 10 and y to 3y − 20, so the offsets are
        // (−10, −20) in either order from identity.
        ExpectElements(TransformOf(brush), {2, 0, 0, 3, -10, -20}, order ? "scale at, append" : "scale at");
        ASSERT_TRUE(brush.ResetTransform());
        if (!rotates) {
            // The failed rotation is reported, and the moves around it cancel out.
            EXPECT_FALSE(brush.RotateTransformAt(90, PointF(10, 10), order));
            EXPECT_EQ(LastStatus(), kNotImplemented);
            ExpectElements(TransformOf(brush), kIdentity, "failed rotate at");
            continue;
        }
        ASSERT_TRUE(brush.RotateTransformAt(90, PointF(10, 10), order));
        // Turning 90° about (10, 10) maps (x, y) to (−y + dx, x + dy). Keeping (10, 10) fixed
        // needs dx = 20 and dy = 0.
        ExpectElements(TransformOf(brush), {0, 1, -1, 0, 20, 0}, order ? "rotate at, append" : "rotate at");
    }

    MatrixObject shear;
    ASSERT_TRUE(shear.CreateFromElements(1, 0.5f, 0, 1, 3, 4));
    ASSERT_TRUE(brush.SetTransform(shear));
    ExpectElements(TransformOf(brush), {1, 0.5f, 0, 1, 3, 4}, "set");
    ASSERT_TRUE(brush.MultiplyTransform(shear));
    // Shear times itself gives m12 = 0.5 + 0.5 = 1. The offsets become dx = 3 + 3 = 6 and dy =
    // 3·0.5 + 4 + 4 = 9.5.
    ExpectElements(TransformOf(brush), {1, 1, 0, 1, 6, 9.5f}, "multiply");

    ASSERT_TRUE(brush.SetWrapMode(3));
    // The wrap mode must round-trip through the library.
    EXPECT_EQ(brush.GetWrapMode(), 3);
}

TEST(BrushTransforms, EveryKindWithAMatrix) {
    LinearGradientBrushObject linear;
    ASSERT_TRUE(linear.CreateFromPoints(PointF(0, 0), PointF(20, 10), 0xFF000000, 0xFFFFFFFF));
    {
        SCOPED_TRACE("linear gradient");
        CheckTransforms(linear, false);
    }

    PathGradientBrushObject path;
    const PointF triangle[] = {PointF(0, 0), PointF(10, 0), PointF(5, 8)};
    ASSERT_TRUE(path.CreateFromPoints(triangle));
    {
        SCOPED_TRACE("path gradient");
        CheckTransforms(path, true);
    }

    BitmapObject picture;
    ASSERT_TRUE(picture.CreateBitmap(4, 4));
    TextureBrushObject texture;
    ASSERT_TRUE(texture.Create(picture));
    {
        SCOPED_TRACE("texture");
        CheckTransforms(texture, true);
    }
}

// The about-a-centre operations of one kind, scaling by (2, 3) or turning a quarter about (10, 10).
struct AboutCentreCase {
    const char* name;
    std::function<bool(const MatrixObject&)> set;
    std::function<Elements()> get;
    std::function<bool(int order)> scaleAt, rotateAt;
    // False where rotation is expected to fail with kNotImplemented.
    bool rotates = true;
};

template <typename Object>
AboutCentreCase WithTransform(const char* name, Object& object, bool rotates = true) {
    // The lambdas hold the object by reference, so it must outlive the returned case.
    return {name, [&object](const MatrixObject& matrix) { return object.SetTransform(matrix); },
            [&object] { return TransformOf(object); },
            [&object](int order) { return object.ScaleTransformAt(2, 3, PointF(10, 10), order); },
            [&object](int order) { return object.RotateTransformAt(90, PointF(10, 10), order); }, rotates};
}

TEST(AboutCentre, PrependAndAppendFromAStartingTransform) {
    Surface surface(4, 4);
    PenObject pen;
    ASSERT_TRUE(pen.Create(0xFF000000, 1));
    LinearGradientBrushObject linear;
    ASSERT_TRUE(linear.CreateFromPoints(PointF(0, 0), PointF(20, 10), 0xFF000000, 0xFFFFFFFF));
    PathGradientBrushObject path;
    const PointF triangle[] = {PointF(0, 0), PointF(10, 0), PointF(5, 8)};
    ASSERT_TRUE(path.CreateFromPoints(triangle));
    BitmapObject picture;
    ASSERT_TRUE(picture.CreateBitmap(4, 4));
    TextureBrushObject texture;
    ASSERT_TRUE(texture.Create(picture));
    MatrixObject matrix;
    ASSERT_TRUE(matrix.Create());

    const std::vector<AboutCentreCase> cases = {
        WithTransform("graphics", surface.graphics),
        WithTransform("pen", pen),
        WithTransform("linear gradient", linear, false),  // Wine 8 does not rotate these
        WithTransform("path gradient", path),
        WithTransform("texture", texture),
        {"matrix",
         [&](const MatrixObject& start) {
             const Elements e = start.GetElements();
             // A matrix has no SetTransform, so setting it copies the starting elements in.
             return matrix.SetElements(e[0], e[1], e[2], e[3], e[4], e[5]);
         },
         [&] { return matrix.GetElements(); },
         [&](int order) { return matrix.ScaleAt(2, 3, PointF(10, 10), order); },
         [&](int order) { return matrix.RotateAt(90, PointF(10, 10), order); }},
    };

    // Starting from a move by (100, 50): prepended, the step happens about the point (10, 10)
    // before the move, so (10, 10) still lands on (110, 60); appended, it happens about (10, 10)
    // after the move, so (-90, -40) still lands on (10, 10).
    MatrixObject start;
    ASSERT_TRUE(start.CreateFromElements(1, 0, 0, 1, 100, 50));
    // Prepended gives x' = 2x − 10 + 100 and y' = 3y − 20 + 50. Appended gives x' = 2(x + 100) −
    // 10 and y' = 3(y + 50) − 20.
    const Elements scaled[] = {{2, 0, 0, 3, 90, 30}, {2, 0, 0, 3, 190, 130}};
    // Prepended gives x' = −y + 20 + 100 and y' = x + 50. Appended gives x' = −(y + 50) + 20 = −y
    // − 30 and y' = x + 100.
    const Elements turned[] = {{0, 1, -1, 0, 120, 50}, {0, 1, -1, 0, -30, 100}};
    for (const AboutCentreCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (int order : {0, 1}) {
            const char* step = order ? "appended" : "prepended";
            // Each step starts again from the move, since the steps would otherwise accumulate.
            ASSERT_TRUE(c.set(start));
            ASSERT_TRUE(c.scaleAt(order)) << step;
            ExpectElements(c.get(), scaled[order], step);
            ASSERT_TRUE(c.set(start));
            if (c.rotates) {
                ASSERT_TRUE(c.rotateAt(order)) << step;
                ExpectElements(c.get(), turned[order], step);
            } else {
                EXPECT_FALSE(c.rotateAt(order)) << step;
                EXPECT_EQ(LastStatus(), kNotImplemented) << step;
                // The failed rotation must leave the starting move as it was.
                ExpectElements(c.get(), {1, 0, 0, 1, 100, 50}, step);
            }
        }
    }
}

template <typename Brush>
void CheckGradient(Brush& brush, RectF bounds) {
    const RectF rectangle = brush.GetRectangle();
    EXPECT_NEAR(rectangle.X, bounds.X, 1e-4);
    EXPECT_NEAR(rectangle.Width, bounds.Width, 1e-4);
    EXPECT_NEAR(rectangle.Height, bounds.Height, 1e-4);
    // The integer rectangle is compared with the height truncated to an int.
    EXPECT_EQ(brush.GetRectangleI().Height, static_cast<int>(bounds.Height));

    ASSERT_TRUE(brush.SetGammaCorrection(true));
    EXPECT_TRUE(brush.GetGammaCorrection());
    ASSERT_TRUE(brush.SetGammaCorrection(false));
    EXPECT_FALSE(brush.GetGammaCorrection());

    const std::vector<float> factors{0, 0.25f, 1}, positions{0, 0.5f, 1};
    ASSERT_TRUE(brush.SetBlend(factors, positions));
    EXPECT_EQ(brush.GetBlendCount(), 3);
    std::vector<float> gotFactors, gotPositions;
    ASSERT_TRUE(brush.GetBlend(gotFactors, gotPositions));
    EXPECT_EQ(gotFactors, factors);
    EXPECT_EQ(gotPositions, positions);
    // A blend whose factor and position lists differ in length, here 3 against 2, is refused.
    EXPECT_FALSE(brush.SetBlend(factors, {0, 1}));

    const std::vector<std::uint32_t> colors{0xFFFF0000, 0xFF00FF00, 0xFF0000FF};
    ASSERT_TRUE(brush.SetInterpolationColors(colors, positions));
    std::vector<std::uint32_t> gotColors;
    ASSERT_TRUE(brush.GetInterpolationColors(gotColors, gotPositions));
    EXPECT_EQ(gotColors, colors);
    EXPECT_EQ(gotPositions, positions);

    // The triangular shape peaks at its focus: 0, 1, 0 over 0, 0.5, 1.
    ASSERT_TRUE(brush.SetBlendTriangularShape(0.5f, 1));
    ASSERT_TRUE(brush.GetBlend(gotFactors, gotPositions));
    ASSERT_EQ(gotFactors.size(), 3u);
    EXPECT_NEAR(gotFactors[1], 1, 1e-4);
    EXPECT_NEAR(gotPositions[1], 0.5f, 1e-4);
    // The bell shape is a curve of many steps.
    ASSERT_TRUE(brush.SetBlendBellShape(0.5f, 1));
    EXPECT_GT(brush.GetBlendCount(), 3);
}

TEST(BrushTransforms, GradientsShareBlendsAndPresetColours) {
    LinearGradientBrushObject linear;
    ASSERT_TRUE(linear.CreateFromPoints(PointF(0, 0), PointF(20, 10), 0xFF000000, 0xFFFFFFFF));
    {
        SCOPED_TRACE("linear gradient");
        CheckGradient(linear, RectF(0, 0, 20, 10));
    }

    PathGradientBrushObject path;
    const PointF triangle[] = {PointF(0, 0), PointF(10, 0), PointF(5, 8)};
    ASSERT_TRUE(path.CreateFromPoints(triangle));
    {
        SCOPED_TRACE("path gradient");
        CheckGradient(path, RectF(0, 0, 10, 8));
        // Preset colours with just two stops must set the count to 2.
        ASSERT_TRUE(path.SetInterpolationColors({0xFFFF0000, 0xFF0000FF}, {0, 1}));
        EXPECT_EQ(path.GetInterpolationColorCount(), 2);
    }
}

}  // namespace
}  // namespace lumbra::test
