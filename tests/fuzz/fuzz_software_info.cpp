// The software-information text as the server sends it.
#include "app/software_info_text.h"
#include "tests/fuzz/fuzz_check.h"

#include <cstddef>
#include <cstdint>

// Every field CutSoftwareFields returns must appear in the input as one contiguous run of bytes,
// so cutting may trim or split the text but must never produce bytes of its own.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const std::string& field : lumbra::CutSoftwareFields(text)) {
        FUZZ_CHECK(lumbra::fuzz::Contains(text, field));
    }
    return 0;
}
