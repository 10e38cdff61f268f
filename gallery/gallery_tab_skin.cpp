/*
 * Attaches a tab skin to the gallery's kTabSkin control and fills its page with a gradient, a
 * banner picture, a glowing caption and an animation, taken from embedded resources or fixed
 * values. Nothing is added when Attach fails.
 */
#include "gallery/gallery_tab_skin.h"

#include "controls/tab_skin/tab_skin.h"
#include "gallery/gallery_ids.h"
#include "res/embedded_pictures.h"
#include "res/resource_ids.h"

namespace lumbra::gallery {
namespace {

constexpr int kRounded = 1;
constexpr int kNoHeader = 5;
constexpr int kLeftToRight = 1;
constexpr COLORREF kGold = RGB(0xFF, 0xD7, 0x6A);
constexpr COLORREF kDeep = RGB(0x06, 0x42, 0x3F);

// Copies the embedded bytes, so each call hands the skin its own ByteBuffer.
ByteBuffer Embedded(int id) {
    const auto bytes = EmbeddedPicture(id);
    return ByteBuffer(bytes.begin(), bytes.end());
}

TabTextItem Caption() {
    TabTextItem text;
    text.text = L"渐变页 · 图片 · 文字 · 动画";
    text.size = 13;
    text.colour = RGB(255, 255, 255);
    text.glow = 3;
    text.glowColour = kDeep;
    // The text box runs from x 150 to 380, between the banner at 8 to 127 and the animation at x
    // 388.
    text.x = 150;
    text.y = 0;
    text.width = 230;
    text.height = 44;
    text.lineAlignment = 1;
    return text;
}

}  // namespace

void DressTabSkin(HWND window) {
    TabSkin skin;
    if (!skin.Attach(GetDlgItem(window, kTabSkin), kRounded, kNoHeader, true)) return;
    skin.SetPageGradient(kLeftToRight, kGold, 150, RGB(255, 255, 255), 40);
    skin.AddPictureItem(TabPictureItem{Embedded(IDR_HELP_BANNER_JPEG), 8, 4, 119, 36});
    skin.AddTextItem(Caption());
    skin.AddAnimation(Embedded(IDR_TAB_ANIMATION_GIF), 388, 6);
}

}  // namespace lumbra::gallery
