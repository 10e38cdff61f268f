// The user-interface-thread side of the activity lists: opening a row's page.
#include "app/loaders.h"
#include "app/shell_opener.h"
#include "app/web_address.h"

#include <commctrl.h>

namespace lumbra {
namespace {

enum Column { kTitleColumn = 0, kTimeColumn = 1, kAddressColumn = 2 };

std::wstring CellText(HWND list, int row, int column) {
    std::wstring buffer(256, L'\0');
    for (;;) {
        LVITEMW item{};
        item.iSubItem = column;
        item.pszText = buffer.data();
        item.cchTextMax = static_cast<int>(buffer.size());
        const auto length = static_cast<size_t>(
            SendMessageW(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item)));
        if (length + 1 < buffer.size()) {
            buffer.resize(length);
            return buffer;
        }
        buffer.resize(buffer.size() * 2);
    }
}

}  // namespace

void OpenCurrentActivity(HWND list) {
    const auto row = static_cast<int>(
        SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), MAKELPARAM(LVNI_FOCUSED | LVNI_SELECTED, 0)));
    if (row < 0 || CellText(list, row, kTitleColumn).empty()) return;
    // Only web pages: an address from the server must not start a local program or hand the
    // browser arguments of its own.
    if (const auto address = OpenableWebAddress(CellText(list, row, kAddressColumn))) OpenAddress(*address);
}

}  // namespace lumbra
