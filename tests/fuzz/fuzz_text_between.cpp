// TextBetween over a server text with markers, start position and case flag of the input's
// choosing.
#include "net/text_between.h"
#include "tests/fuzz/fuzz_check.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <optional>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    // Each optional stays empty when its coin comes up false, so TextBetween is also called with
    // no start position or no case flag, and the case flag ranges over -1 to 2.
    std::optional<int> startPosition, caseSensitive;
    if (input.ConsumeBool()) startPosition = input.ConsumeIntegral<int>();
    if (input.ConsumeBool()) caseSensitive = input.ConsumeIntegralInRange<int>(-1, 2);
    std::string startMarker = input.ConsumeRandomLengthString(16);
    std::string endMarker = input.ConsumeRandomLengthString(16);
    const std::string whole = input.ConsumeRemainingBytesAsString();

    const std::string value = lumbra::TextBetween(whole, startMarker, endMarker, startPosition, caseSensitive);
    FUZZ_CHECK(lumbra::fuzz::Contains(whole, value));
    // Only when the case flag is exactly 1 and something was found must start marker, value and
    // end marker appear side by side, byte for byte, in the input.
    if (!value.empty() && caseSensitive == 1) {
        FUZZ_CHECK(lumbra::fuzz::Contains(whole, startMarker + value + endMarker));
    }
    return 0;
}
