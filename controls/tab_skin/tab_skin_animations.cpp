// The animation operations of a tab skin.
#include "controls/tab_skin/tab_skin.h"
#include "controls/tab_skin/tab_skin_table.h"
#include "draw/image_object.h"

#include <memory>

namespace lumbra {
namespace {

// Positions count from 1; a null record or a position outside 1..count gives nullptr.
TabAnimation* AnimationAt(TabSkinRecord* record, int position) {
    if (!record || position < 1 || position > static_cast<int>(record->animations.size())) return nullptr;
    return record->animations[static_cast<size_t>(position - 1)].get();
}

// Plays the animation over the page as it is now.
void Play(const TabSkinRecord& record, TabAnimation& animation) {
    // Hands over the back buffer as it is now, so the animation plays over the current page.
    // Without a buffer, it keeps whatever background it had.
    if (record.back) animation.TakeBackground(record.back.Dc());
    animation.Start();
}

}  // namespace

int TabSkin::AddAnimation(const ByteBuffer& picture, int x, int y, std::optional<int> width,
                          std::optional<int> height, std::optional<int> replace) {
    TabSkinRecord* record = Record();
    ImageObject image;
    // -1 when not attached, when the bytes are empty or when they do not load as an image.
    if (!record || picture.empty() || !image.LoadFromBytes(picture)) return -1;
    // A 32 x 32 picture at 10,20 with no size given gives 10,20,42,52.
    const RECT rect{x, y, x + width.value_or(image.GetWidth()), y + height.value_or(image.GetHeight())};
    // A width or height of zero or less is refused with 0.
    if (rect.right <= rect.left || rect.bottom <= rect.top) return 0;
    // The old animation is stopped before its picture and place change, then played again over the
    // current page. With no animations yet, replace is ignored and the picture is appended.
    if (replace && !record->animations.empty()) {
        TabAnimation* replaced = AnimationAt(record, *replace);
        if (!replaced) return 0;
        replaced->Stop();
        replaced->Replace(picture, rect);
        Play(*record, *replaced);
        return *replace;
    }
    record->animations.push_back(std::make_unique<TabAnimation>(window_, picture, rect));
    Play(*record, *record->animations.back());
    // The new animation's position is the new count.
    return static_cast<int>(record->animations.size());
}

int TabSkin::MoveAnimation(int x, int y, int width, int height, int position) {
    TabSkinRecord* record = Record();
    TabAnimation* animation = AnimationAt(record, position);
    if (!animation || width <= 0 || height <= 0) return 0;
    animation->Stop();
    animation->MoveTo(RECT{x, y, x + width, y + height});
    Play(*record, *animation);
    return 1;
}

int TabSkin::StopAnimation(int position) {
    TabAnimation* animation = AnimationAt(Record(), position);
    if (!animation) return 0;
    animation->Stop();
    return 1;
}

int TabSkin::StartAnimation(int position) {
    TabAnimation* animation = AnimationAt(Record(), position);
    if (!animation) return 0;
    // Unlike Play, this does not hand over a new background first.
    animation->Start();
    return 1;
}

}  // namespace lumbra
