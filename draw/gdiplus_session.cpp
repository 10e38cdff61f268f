#include "draw/gdiplus_session.h"

#include "draw/gdip.h"
#include "draw/text_cache.h"

namespace lumbra {

GdiplusSession::GdiplusSession() {
    Gdiplus::GdiplusStartupInput input;
    status_ = static_cast<int>(Gdiplus::GdiplusStartup(&token_, &input, nullptr));
}

GdiplusSession::~GdiplusSession() {
    if (!Ok()) return;
    // Cached fonts and formats die with the library, on the thread that ends it.
    DropThreadTextCache();
    Gdiplus::GdiplusShutdown(token_);
}

}  // namespace lumbra
