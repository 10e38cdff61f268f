#include "draw/image_object.h"
#include "draw/image_records.h"
#include "draw/picture_colors.h"
#include "skin/apply_window_skin.h"
#include "skin/background_snapshot.h"
#include "skin/frame_ground.h"
#include "skin/frame_painter.h"
#include "skin/kept_picture.h"
#include "skin/skin_settings.h"
#include "skin/skin_table.h"

namespace lumbra {
namespace {

constexpr COLORREF kFollowBase = static_cast<COLORREF>(-1);
constexpr COLORREF kDefaultAccent = 0xDDCA22;
constexpr int kAverageSamples = 2000;

ByteBuffer ReadFileBytes(const std::wstring& path) {
    ByteBuffer bytes;
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return bytes;
    LARGE_INTEGER size{};
    // A picture larger than this is not one the skin can draw anyway.
    if (GetFileSizeEx(file, &size) && size.QuadPart > 0 && size.QuadPart < (256 << 20)) {
        bytes.resize(static_cast<size_t>(size.QuadPart));
        DWORD read = 0;
        if (!ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr)) read = 0;
        bytes.resize(read);
    }
    CloseHandle(file);
    return bytes;
}

// The theme picture as it is kept: faded into the base colour at the edge that the mode puts
// inside the window, or else as given (a file re-encoded as PNG). Empty when it does not load.
ByteBuffer PrepareThemePicture(const ByteBuffer& bytes, bool fromFile, int mode, COLORREF base) {
    if (mode == 0 || mode == 1) return FadePictureEdges(bytes, std::nullopt, base, mode == 0);
    // Kept decoded: the frame ground draws the same bytes next.
    if (!fromFile) return KeptPicture(bytes).Ready() ? bytes : ByteBuffer{};
    ImageObject picture;
    if (!picture.LoadFromBytes(bytes)) return {};
    return picture.SaveToBytes(std::string(kPngFormat));
}

// Walks the windows as they are now, each looked up afresh: a message box on a worker may go
// meanwhile and renumber the windows after it.
void RepaintSkinnedWindows() {
    for (const HWND window : TheSkinTable().Windows()) {
        if (!IsWindowVisible(window)) continue;
        // A message box lives on another thread; it paints itself whole on every paint.
        if (GetWindowThreadProcessId(window, nullptr) != GetCurrentThreadId()) {
            RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
            continue;
        }
        const int number = FindSkinIndex(window);
        const SkinWindowRecord* record = TheSkinTable().At(number, window);
        if (!record) continue;
        PaintFrame(number, nullptr, false);
        InvalidateRect(window, nullptr, FALSE);
        for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            if (IsWindowVisible(child)) InvalidateRect(child, nullptr, TRUE);
        }
        for (const ControlElement& header : record->headers) InvalidateRect(header.window, nullptr, TRUE);
    }
    RefreshSkinObjects();
}

}  // namespace

std::optional<COLORREF> ThemePictureColour(const ByteBuffer& pictureBytes) {
    // The kept pixels: decoding the bytes again took as long as everything else here.
    const KeptPicture picture(pictureBytes);
    if (!picture.Ready()) return std::nullopt;
    return AverageBitmapColor(picture.Picture(), kAverageSamples) & 0xFFFFFF;
}

void SetSkinTheme(const std::wstring& pictureFile, const ByteBuffer& pictureBytes, std::optional<COLORREF> baseColour,
                  std::optional<COLORREF> accentColour, std::optional<int> pictureMode) {
    SkinSettings& skin = Skin();
    const bool accentFollowsBase = accentColour == kFollowBase;
    if (!accentFollowsBase) skin.accentColour = accentColour.value_or(kDefaultAccent);

    const bool fromFile = !pictureFile.empty();
    const ByteBuffer fileBytes = fromFile ? ReadFileBytes(pictureFile) : ByteBuffer{};
    const ByteBuffer& bytes = fromFile ? fileBytes : pictureBytes;
    const int mode = pictureMode.value_or(4);
    ByteBuffer picture;
    COLORREF base = baseColour.value_or(0);
    if (!bytes.empty()) {
        if (!baseColour) base = AveragePictureColor(bytes, kAverageSamples) & 0xFFFFFF;
        picture = PrepareThemePicture(bytes, fromFile, mode, base);
    }
    // A picture that does not load counts as none: its average would be a meaningless black.
    if (picture.empty()) {
        if (!baseColour) return;
        base = *baseColour;
    } else {
        skin.themePictureMode = mode;
    }
    skin.themePicture = std::move(picture);
    skin.baseColour = base;
    if (accentFollowsBase) skin.accentColour = base;
    ForgetFrameGrounds();
    RepaintSkinnedWindows();
}

}  // namespace lumbra
