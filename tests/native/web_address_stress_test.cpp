// The activity-address check over seeded random addresses: whatever it lets through is plain
// ASCII without quotes, spaces or control characters, and passes the check again unchanged.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "app/web_address.h"

namespace lumbra {
namespace {

const std::vector<std::wstring> kPieces = {L"http://", L"HTTPS://", L"http:/", L"host", L"EXAMPLE.com", L":", L"8080",
                                           L"@", L"[::1]", L"[", L"]", L"/", L"?q=1", L"#", L"%", L"%E4", L"%4",
                                           L"\"", L" ", L"\t", L"\r\n", L"活动", L"\x3000", L"\xD83D\xDE00", L"\xD800",
                                           L"\xDC00", L"\x85", L"\xA0", L"\\", L"<>", std::wstring(1, L'\0')};

bool IsPlainUrlCharacter(wchar_t c) {
    return c > 0x20 && c < 0x7F && c != L'"' && c != L'<' && c != L'>' && c != L'\\' && c != L'^' && c != L'`' &&
           c != L'{' && c != L'|' && c != L'}';
}

TEST(NativeWebAddress, WhatPassesIsPlainAndStable) {
    std::mt19937 engine(23);
    const auto between = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(engine); };
    int passed = 0;
    for (int round = 0; round < 200000; ++round) {
        std::wstring address = between(0, 3) == 0 ? L"" : L"http://";
        for (int parts = between(0, 8); parts > 0; --parts) {
            if (between(0, 9) < 7) {
                address += kPieces[static_cast<size_t>(between(0, static_cast<int>(kPieces.size()) - 1))];
            } else {
                address += static_cast<wchar_t>(between(0, 0xFFFF));
            }
        }
        const auto openable = OpenableWebAddress(address);
        if (!openable) continue;
        ++passed;
        for (wchar_t c : *openable) ASSERT_TRUE(IsPlainUrlCharacter(c)) << static_cast<int>(c);
        ASSERT_EQ(OpenableWebAddress(*openable), openable);
    }
    EXPECT_GT(passed, 1000);  // the pieces make enough well-formed addresses to check
}

}  // namespace
}  // namespace lumbra
