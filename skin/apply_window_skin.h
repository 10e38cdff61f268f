#pragma once
// Registering a top-level window with the skin, the lookups through which windows and controls
// find their records, and the layout of the title buttons and the status strip.
#include "skin/frame_ground.h"
#include "skin/skin_record.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace lumbra {

struct ApplySkinOptions {
    int titleHeight = 25;                     // below 25 becomes 25
    std::optional<bool> titleBarEnabled;      // true
    std::optional<bool> userResizable;        // true
    std::optional<bool> helpButton;           // false
    std::optional<bool> menuButton;           // false
    std::optional<bool> showCaption;          // true
    std::optional<bool> titleGloss;           // false
    int statusHeight = 0;                     // 0 or less: no strip
    std::optional<std::vector<StatusCellDef>> statusCells;  // one cell over the whole strip
    const ByteBuffer* backgroundPicture = nullptr;          // only read; empty or null: none
    std::optional<int> pictureMode;           // the theme's mode
};

class PreparedGround;

// Registers and subclasses window. A window that is registered already is left unchanged.
void ApplyWindowSkin(HWND window, const ApplySkinOptions& options);
// Starts painting the frame ground that ApplyWindowSkin with options will give window, on a
// thread of its own; the window's first frame paint takes it. Keep it until that paint.
std::unique_ptr<PreparedGround> PrepareWindowGround(HWND window, const ApplySkinOptions& options);
// The frame ground that ApplyWindowSkin with options will give a window once the theme is set to
// themePicture in themeMode over themeBase, known before the window or the theme is there;
// nothing for a window with a picture of its own.
std::optional<GroundLook> PlannedGroundLook(const ApplySkinOptions& options, const ByteBuffer& themePicture,
                                            int themeMode, COLORREF themeBase);

// 1-based number of window's record, 0 when none.
int FindSkinIndex(HWND window);
// The number of the first registered ancestor of window, 0 when there is none.
int FindOwnerSkinIndex(HWND window);
// 1-based position of window among record skinIndex's containers, 0 when absent.
int FindContainerIndex(int skinIndex, HWND window);
// Position among record skinIndex's containers of the first ancestor of window below stopAt
// that is registered there and fills its children, else 0.
int FindActiveContainerAncestor(int skinIndex, HWND window, HWND stopAt);
std::wstring ClassNameOf(HWND window);

// On a window that is not registered these change nothing.
void SetHelpButtonHandler(HWND window, SkinHandler handler);
void SetMenuButtonHandler(HWND window, SkinHandler handler);

// Recompute the rectangles from the current client size.
void LayoutTitleButtons(int skinIndex);
void LayoutStatusStrip(int skinIndex);

}  // namespace lumbra
