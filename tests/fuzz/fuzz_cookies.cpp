// The Set-Cookie lines of a response header block as the server sends it.
#include "net/request_headers.h"
#include "tests/fuzz/fuzz_check.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view headers(reinterpret_cast<const char*>(data), size);
    for (const auto& cookie : lumbra::SetCookieLines(headers)) {
        FUZZ_CHECK(!cookie.name.empty() && cookie.name.find('=') == std::string::npos);
        FUZZ_CHECK(lumbra::fuzz::Contains(headers, cookie.name + "=" + cookie.data));
        FUZZ_CHECK(cookie.data.find("\r\n") == std::string::npos);
    }
    return 0;
}
