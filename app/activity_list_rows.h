#pragma once
// An activity list's rows as the list shows them, cut and converted on the loader's thread so
// that the window's thread only inserts them.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace lumbra {

// Title, time and address.
using ActivityListRow = std::array<std::wstring, 3>;
using ActivityListRows = std::vector<ActivityListRow>;

ActivityListRows ActivityListRowsOf(std::string_view text);

}  // namespace lumbra
