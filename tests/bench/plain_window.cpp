// The floor of Lumbra's start-up in the bench: a plain window program of the main window's size
// and style that paints its ground and waits to be closed.
#include "tests/bench/plain_program.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    return lumbra::bench::RunPlainWindow(instance, L"LumbraBenchPlainWindow", WS_POPUP | WS_SYSMENU | WS_MINIMIZEBOX,
                                         [](HWND) { return true; });
}
