// The double-byte-aware text primitives over server bytes, with arguments of the input's choosing.
#include "net/text_primitives.h"
#include "tests/fuzz/fuzz_check.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>

namespace text = lumbra::text;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    // Start and count span the whole int range, zero and negatives included, so the bounds
    // handling of Find, Middle, Left and Right meets every edge.
    const int start = input.ConsumeIntegral<int>();
    const int count = input.ConsumeIntegral<int>();
    const bool caseSensitive = input.ConsumeBool();
    const std::string pattern = input.ConsumeRandomLengthString(16);
    const std::string replacement = input.ConsumeRandomLengthString(8);
    const std::string whole = input.ConsumeRemainingBytesAsString();

    const int found = text::Find(whole, pattern, start, caseSensitive);
    // Find counts positions from 1 and gives -1 for no match; a match must fit inside the text,
    // e.g. a found of 2 with a three-byte pattern needs at least four bytes.
    FUZZ_CHECK(found == -1 || (found >= 1 && static_cast<size_t>(found - 1) + pattern.size() <= whole.size()));
    // Exact bytes are required only in case-sensitive mode, where no letter-case difference can
    // hide in the match.
    if (found != -1 && caseSensitive) FUZZ_CHECK(whole.compare(static_cast<size_t>(found - 1), pattern.size(), pattern) == 0);
    const std::string replaced = text::ReplaceAll(whole, pattern, replacement, caseSensitive);
    // An unchanged text is required only when the search began at the start; a later start may
    // skip an occurrence that ReplaceAll still replaces.
    if (found == -1 && start <= 1) FUZZ_CHECK(replaced == whole);
    // Putting any pattern, the empty one included, back in its own place must return the input
    // unchanged.
    FUZZ_CHECK(text::ReplaceAll(whole, pattern, pattern, true) == whole);

    FUZZ_CHECK(lumbra::fuzz::Contains(whole, text::Left(whole, count)));
    FUZZ_CHECK(lumbra::fuzz::Contains(whole, text::Right(whole, count)));
    FUZZ_CHECK(lumbra::fuzz::Contains(whole, text::Middle(whole, start, count)));
    FUZZ_CHECK(lumbra::fuzz::Contains(whole, text::TrimBoth(whole)));
    FUZZ_CHECK(text::RemoveSpaces(whole).size() <= whole.size());
    FUZZ_CHECK(text::Upper(whole).size() == whole.size());
    FUZZ_CHECK(text::Lower(whole).size() == whole.size());
    FUZZ_CHECK(text::Compare(whole, whole) == 0);
    FUZZ_CHECK(text::Compare(whole, pattern) == -text::Compare(pattern, whole));
    // The number is not checked: the call only has to finish without a sanitizer report.
    text::ToNumber(whole);
    FUZZ_CHECK(lumbra::fuzz::Contains(whole, text::BytesToText(whole)));
    return 0;
}
