#pragma once
// A picture stretched into a rectangle edge to edge. Plain stretching fades the outermost
// half source pixel into what lies beneath, which shows as a soft band along the right and
// bottom edges of a small picture drawn large.
namespace lumbra {

class GraphicsObject;
class ImageObject;

bool DrawImageStretched(GraphicsObject& graphics, const ImageObject& image, float x, float y, float width,
                        float height);

}  // namespace lumbra
