/*
 * Checks and rewrites a web address before it goes to the shell. OpenableWebAddress accepts only
 * an http or https scheme and checks the authority through IsWellFormedAuthority, which splits off
 * user information and port and hands the host to IsWellFormedHost. It then walks the rest of the
 * address: ASCII characters must come from the URL set or form whole percent escapes. Other
 * characters are read as code points, refused when they are lone surrogates or spaces or controls,
 * and written as percent-escaped UTF-8. Any refusal rejects the whole address.
 */
#include "app/web_address.h"

#include <algorithm>

namespace lumbra {
namespace {

bool IsAsciiLetterOrDigit(wchar_t c) {
    return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || (c >= L'0' && c <= L'9');
}

bool IsIn(wchar_t c, std::wstring_view set) { return set.find(c) != std::wstring_view::npos; }

// Digits pass by c <= '9'. Letters pass only if, folded to lower case by c | 0x20, they lie at or
// below 'f': 'B' passes and 'G' does not.
bool IsHexDigit(wchar_t c) { return IsAsciiLetterOrDigit(c) && (c <= L'9' || (c | 0x20) <= L'f'); }

constexpr std::wstring_view kUnreservedMarks = L"-._~";
constexpr std::wstring_view kSubDelimiters = L"!$&'()*+,;=";

// A "%" followed by two hexadecimal digits at text[at].
bool IsPercentEscape(std::wstring_view text, size_t at) {
    // Needs two characters after the '%', so at + 2 must still lie inside text.
    return text[at] == L'%' && at + 2 < text.size() && IsHexDigit(text[at + 1]) && IsHexDigit(text[at + 2]);
}

// Every character is a letter, a digit, one of extra, or part of a percent escape.
bool AllAllowed(std::wstring_view text, std::wstring_view extra) {
    for (size_t i = 0; i < text.size(); ++i) {
        if (IsAsciiLetterOrDigit(text[i]) || IsIn(text[i], extra)) continue;
        if (!IsPercentEscape(text, i)) return false;
        i += 2;
    }
    return true;
}

bool IsWellFormedHost(std::wstring_view host) {
    // A bracketed literal is checked only for hex digits, ':' and '.'. An unbracketed host allows
    // no percent escape and no character beyond ASCII.
    if (host.size() >= 2 && host.front() == L'[' && host.back() == L']') {
        const std::wstring_view inside = host.substr(1, host.size() - 2);
        return !inside.empty() && inside.find_first_not_of(L"0123456789abcdefABCDEF:.") == std::wstring_view::npos;
    }
    for (wchar_t c : host) {
        if (!IsAsciiLetterOrDigit(c) && !IsIn(c, kUnreservedMarks)) return false;
    }
    return !host.empty();
}

// [user information "@"] host [":" port]
bool IsWellFormedAuthority(std::wstring_view authority) {
    // The last '@' splits user information from the host. The user part allows no '@', so an
    // earlier '@' fails it.
    const size_t at = authority.rfind(L'@');
    if (at != std::wstring_view::npos &&
        !AllAllowed(authority.substr(0, at), std::wstring(kUnreservedMarks) + std::wstring(kSubDelimiters) + L":")) {
        return false;
    }
    const std::wstring_view hostAndPort = at == std::wstring_view::npos ? authority : authority.substr(at + 1);
    const size_t bracket = hostAndPort.rfind(L']');
    const size_t colon = hostAndPort.rfind(L':');
    // A colon separates a port only after any closing bracket: in "[::1]:8080" the port is "8080",
    // and "[::1]" has none.
    const bool hasPort = colon != std::wstring_view::npos && (bracket == std::wstring_view::npos || colon > bracket);
    const std::wstring_view host = hasPort ? hostAndPort.substr(0, colon) : hostAndPort;
    const std::wstring_view port = hasPort ? hostAndPort.substr(colon + 1) : std::wstring_view{};
    return IsWellFormedHost(host) && port.size() <= 5 &&
           port.find_first_not_of(L"0123456789") == std::wstring_view::npos;
}

bool IsControlOrSpace(char32_t c) {
    // Covers the ASCII controls and space, DEL and the C1 controls up to no-break space, the
    // Unicode spaces, the line and paragraph separators and the byte order mark.
    if (c < 0x21 || (c >= 0x7F && c <= 0xA0)) return true;
    return c == 0x1680 || (c >= 0x2000 && c <= 0x200B) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000 || c == 0xFEFF;
}

void AppendPercentEscapedUtf8(std::wstring& out, char32_t c) {
    unsigned char bytes[4];
    int count = 0;
    // Only code points of 0x80 or more reach this, so the one-byte form is not needed. For
    // example, U+00E9 gives bytes 0xC3 0xA9, written "%C3%A9", and U+4E2D gives "%E4%B8%AD".
    if (c < 0x800) {
        bytes[count++] = static_cast<unsigned char>(0xC0 | (c >> 6));
    } else if (c < 0x10000) {
        bytes[count++] = static_cast<unsigned char>(0xE0 | (c >> 12));
        bytes[count++] = static_cast<unsigned char>(0x80 | ((c >> 6) & 0x3F));
    } else {
        bytes[count++] = static_cast<unsigned char>(0xF0 | (c >> 18));
        bytes[count++] = static_cast<unsigned char>(0x80 | ((c >> 12) & 0x3F));
        bytes[count++] = static_cast<unsigned char>(0x80 | ((c >> 6) & 0x3F));
    }
    bytes[count++] = static_cast<unsigned char>(0x80 | (c & 0x3F));
    constexpr wchar_t kHex[] = L"0123456789ABCDEF";
    for (int i = 0; i < count; ++i) {
        out += L'%';
        out += kHex[bytes[i] >> 4];
        out += kHex[bytes[i] & 0xF];
    }
}

// The code point at text[at] (a surrogate pair counts as one); 0 for a lone surrogate.
char32_t CodePointAt(std::wstring_view text, size_t& at) {
    const auto first = static_cast<char32_t>(text[at]);
    if (first > 0x10FFFF) return 0;
    if (first < 0xD800 || first > 0xDFFF) return first;
    if (first > 0xDBFF || at + 1 >= text.size()) return 0;
    const auto second = static_cast<char32_t>(text[at + 1]);
    if (second < 0xDC00 || second > 0xDFFF) return 0;
    // at is moved onto the low surrogate, so the caller's loop goes on after the pair. 0xD83D
    // 0xDE00 becomes 0x1F600.
    ++at;
    return 0x10000 + ((first - 0xD800) << 10) + (second - 0xDC00);
}

bool HasWebScheme(std::wstring_view address, size_t schemeEnd) {
    std::wstring scheme(address.substr(0, schemeEnd));
    for (wchar_t& c : scheme) {
        if (c >= L'A' && c <= L'Z') c = static_cast<wchar_t>(c - L'A' + L'a');
    }
    return scheme == L"http" || scheme == L"https";
}

}  // namespace

std::optional<std::wstring> OpenableWebAddress(std::wstring_view address) {
    const size_t schemeEnd = address.find(L"://");
    // The scheme is whatever precedes the first "://", compared without regard to ASCII letter
    // case.
    if (schemeEnd == std::wstring_view::npos || !HasWebScheme(address, schemeEnd)) return std::nullopt;
    const size_t authorityStart = schemeEnd + 3;
    const size_t authorityEnd = std::min(address.find_first_of(L"/?#", authorityStart), address.size());
    if (!IsWellFormedAuthority(address.substr(authorityStart, authorityEnd - authorityStart))) return std::nullopt;

    std::wstring openable(address.substr(0, authorityEnd));
    constexpr std::wstring_view kPathMarks = L"-._~!$&'()*+,;=:@/?#";
    for (size_t i = authorityEnd; i < address.size(); ++i) {
        const wchar_t c = address[i];
        if (c < 0x80) {
            // A '%' must start a whole escape. Its two digits are then copied as ordinary letters
            // or digits on the next turns of the loop.
            if (c == L'%' ? !IsPercentEscape(address, i) : !IsAsciiLetterOrDigit(c) && !IsIn(c, kPathMarks)) {
                return std::nullopt;
            }
            openable += c;
            continue;
        }
        const char32_t codePoint = CodePointAt(address, i);
        if (codePoint == 0 || IsControlOrSpace(codePoint)) return std::nullopt;
        AppendPercentEscapedUtf8(openable, codePoint);
    }
    return openable;
}

}  // namespace lumbra
