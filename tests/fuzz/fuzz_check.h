#pragma once
// A broken promise found by a fuzz target stops the run like a sanitizer report, with the
// input saved by libFuzzer.
#include <cstdio>
#include <cstdlib>
#include <string_view>

#define FUZZ_CHECK(condition)                                                                  \
    do {                                                                                       \
        if (!(condition)) {                                                                    \
            std::fprintf(stderr, "%s:%d: broken: %s\n", __FILE__, __LINE__, #condition);     \
            std::abort();                                                                      \
        }                                                                                      \
    } while (false)

namespace lumbra::fuzz {

inline bool Contains(std::string_view whole, std::string_view part) {
    return whole.find(part) != std::string_view::npos;
}

}  // namespace lumbra::fuzz
