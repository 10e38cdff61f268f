// A second reference of Lumbra's start-up in the bench: the floor's window holding the main
// window's own controls, made from the same table with the same font, with no skin. Between the
// floor and this one lies what the controls cost; beyond this one, what the skin costs.
#include "app/control_table.h"
#include "app/design_font.h"
#include "app/main_window_layout.h"
#include "tests/bench/plain_program.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    const lumbra::ScopedFont font = lumbra::CreateDesignFont();
    return lumbra::bench::RunPlainWindow(
        instance, L"LumbraBenchPlainControls", WS_POPUP | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN,
        [&font](HWND window) {
            return !lumbra::CreateControls(window, lumbra::main_window::Layout(), font.Get()).empty();
        });
}
