// Which activity addresses reach the shell, and in what form.
#include "app/web_address.h"

#include <gtest/gtest.h>

namespace lumbra {
namespace {

TEST(OpenableWebAddress, WellFormedWebAddressesOpenAsTheyStand) {
    for (const wchar_t* address : {
             L"http://act.kiwo.example/2026/nianzhong-qiandao.html",
             L"HTTPS://Host.Example:8443/p?q=1&r=a+b#part",
             L"http://host",
             L"http://user:pass@host:80/",
             L"http://[::1]:18080/x",
             L"http://host/%E4%B8%AD?x=%2f",
             L"https://host/a(1)/b;c=d,e/~f'g*h!i$j@k:l",
         }) {
        EXPECT_EQ(OpenableWebAddress(address), std::optional<std::wstring>(address)) << address;
    }
}

TEST(OpenableWebAddress, CharactersBeyondAsciiAfterTheHostArePercentEncoded) {
    EXPECT_EQ(OpenableWebAddress(L"http://host/活动.html?名=值#é"),
              L"http://host/%E6%B4%BB%E5%8A%A8.html?%E5%90%8D=%E5%80%BC#%C3%A9");
    EXPECT_EQ(OpenableWebAddress(L"http://host/\U0001F600"), L"http://host/%F0%9F%98%80");
}

TEST(OpenableWebAddress, RefusesAnythingThatCouldBecomeMoreThanOneAddress) {
    for (const std::wstring& address : {
             // arguments smuggled past the quotes of a browser registered as "%1"
             std::wstring(L"http://host/a\" --new-window \"file:///C:/windows/win.ini"),
             std::wstring(L"http://host/a\"b"),
             std::wstring(L"http://host\"/"),
             // spaces and control characters, wherever they are
             std::wstring(L" http://host/"),
             std::wstring(L"http://host/ "),
             std::wstring(L"http://host/a b"),
             std::wstring(L"http://ho st/"),
             std::wstring(L"http://host/a\tb"),
             std::wstring(L"http://host/a\r\nb"),
             std::wstring(L"http://host/a\x01"),
             std::wstring(L"http://host/a\x7F"),
             std::wstring(L"http://host/a\x85"),
             std::wstring(L"http://host/a\xA0"),
             std::wstring(L"http://host/a\x3000"),
             std::wstring(L"http://host/a\x2028"),
             std::wstring(L"http://host/a\0b", 15),
             // not web addresses
             std::wstring(L"file:///C:/windows/system32/calc.exe"),
             std::wstring(L"C:\\windows\\system32\\calc.exe"),
             std::wstring(L"zelmar://message/?uin=1"),
             std::wstring(L"javascript:alert(1)"),
             std::wstring(L"ftp://host/"),
             std::wstring(L"http:/host/"),
             std::wstring(L"httpx://host/"),
             // malformed URLs
             std::wstring(L"http://"),
             std::wstring(L"http:///path"),
             std::wstring(L"http://:80/"),
             std::wstring(L"http://user@/"),
             std::wstring(L"http://host:80x/"),
             std::wstring(L"http://host:123456/"),
             std::wstring(L"http://[::1/"),
             std::wstring(L"http://活动.example/"),
             std::wstring(L"http://host/50%"),
             std::wstring(L"http://host/%zz"),
             std::wstring(L"http://host/%4"),
             std::wstring(L"http://host/a<b>"),
             std::wstring(L"http://host/a\\b"),
             std::wstring(L"http://host/{a}|^`"),
             std::wstring(L"http://host/\xD800"),
             std::wstring(L"http://host/\xDC00\xD800"),
         }) {
        EXPECT_EQ(OpenableWebAddress(address), std::nullopt) << testing::PrintToString(address);
    }
}

}  // namespace
}  // namespace lumbra
