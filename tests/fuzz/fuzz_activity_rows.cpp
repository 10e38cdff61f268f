// An activity-list text as the server sends it.
#include "app/activity_rows.h"
#include "tests/fuzz/fuzz_check.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto rows = lumbra::CutActivityRows(text);
    // At most one row per line, and the cells are the server's own bytes.
    FUZZ_CHECK(rows.size() <= static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    for (const auto& row : rows) {
        FUZZ_CHECK(row.title.size() <= text.size());
        FUZZ_CHECK(lumbra::fuzz::Contains(text, row.time));
        FUZZ_CHECK(lumbra::fuzz::Contains(text, row.address));
        FUZZ_CHECK(row.time.find('\n') == std::string::npos && row.address.find('\n') == std::string::npos);
    }
    return 0;
}
