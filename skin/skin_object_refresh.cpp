/*
 * Holds the two plugged-in refresh passes in atomics so any thread may set them, and runs the
 * tab-skin pass before the picture-button pass.
 */
#include "skin/skin_object_refresh.h"

#include <atomic>

namespace lumbra {
namespace {

std::atomic<RefreshPass> gTabSkinPass{nullptr};
std::atomic<RefreshPass> gPictureButtonPass{nullptr};

}  // namespace

void SetTabSkinRefreshPass(RefreshPass pass) { gTabSkinPass = pass; }
void SetPictureButtonRefreshPass(RefreshPass pass) { gPictureButtonPass = pass; }

void RefreshSkinObjects() {
    if (const RefreshPass pass = gTabSkinPass) pass();
    if (const RefreshPass pass = gPictureButtonPass) pass();
}

}  // namespace lumbra
