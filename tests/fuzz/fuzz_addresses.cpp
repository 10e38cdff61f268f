// Addresses from the server: the check before one goes to the shell (on UTF-16 units, lone
// surrogates included, as the Windows build sees them) and the host, path and port split.
#include "app/web_address.h"
#include "net/url_parts.h"
#include "tests/fuzz/fuzz_check.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

bool StartsWithIgnoringCase(std::wstring_view text, std::wstring_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        const wchar_t c = text[i] >= L'A' && text[i] <= L'Z' ? static_cast<wchar_t>(text[i] | 0x20) : text[i];
        if (c != prefix[i]) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    lumbra::UrlHost(bytes);
    const std::string path = lumbra::UrlPath(bytes);
    FUZZ_CHECK(!path.empty() && path.front() == '/');
    lumbra::UrlPort(bytes);

    std::wstring units;
    for (size_t i = 0; i + 1 < size; i += 2) units += static_cast<wchar_t>(data[i] | data[i + 1] << 8);
    if (const auto address = lumbra::OpenableWebAddress(units)) {
        // Only web pages, in printable ASCII without a quote or a space: nothing the browser's
        // command line could take for an argument of its own.
        FUZZ_CHECK(StartsWithIgnoringCase(*address, L"http://") || StartsWithIgnoringCase(*address, L"https://"));
        for (wchar_t c : *address) FUZZ_CHECK(c > L' ' && c < 0x7F && c != L'"');
    }
    return 0;
}
