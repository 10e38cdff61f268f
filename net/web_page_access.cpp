/*
 * Carries out one HTTP GET or POST in WinINet's asynchronous mode. The address is trimmed and
 * given a scheme; a session, a connection and a request are opened; the headers and form data are
 * sent; and up to kBodyLimit bytes of body are read. The raw response headers are then fetched,
 * their cookies are stored for the host, and the body is optionally re-encoded. Failures before
 * the send return an empty buffer.
 */
#include "net/web_page_access.h"

#include "net/code_page_936.h"
#include "net/async_request.h"
#include "net/internet_handle.h"
#include "net/pending_requests.h"
#include "net/request_headers.h"
#include "net/text_primitives.h"
#include "net/url_parts.h"

#include <algorithm>

namespace lumbra {
namespace {

constexpr char kUserAgent[] = "Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.0)";
constexpr size_t kReadChunk = 8192;
constexpr DWORD kHeaderBufferStart = 2048;

bool HasScheme(std::string_view address) {
    const std::string lower = text::Lower(address.substr(0, 8));
    return lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0;
}

ByteBuffer ReadBody(AsyncRequest& request) {
    ByteBuffer body;
    // Each read asks for at most the room left, so the body never grows past kBodyLimit; with 5
    // bytes left, the next read asks for 5. An empty piece ends the loop, whether from the end, a
    // failure or an abort.
    while (body.size() < kBodyLimit) {
        const auto piece = request.Read(static_cast<DWORD>(std::min<size_t>(kReadChunk, kBodyLimit - body.size())));
        if (piece.empty()) break;
        body.insert(body.end(), piece.begin(), piece.end());
    }
    return body;
}

// The raw response header block, however long it is.
std::string RawHeaders(HINTERNET request) {
    std::string headers(kHeaderBufferStart, '\0');
    for (int attempt = 0; attempt < 4; ++attempt) {
        DWORD length = static_cast<DWORD>(headers.size());
        if (HttpQueryInfoA(request, HTTP_QUERY_RAW_HEADERS_CRLF, headers.data(), &length, nullptr)) {
            headers.resize(length);
            return headers;
        }
        // On ERROR_INSUFFICIENT_BUFFER the query has put the needed size in length, so the buffer
        // is regrown to that size and the query retried, at most four tries in all. Any other
        // error, or a needed size no larger than the buffer, ends with an empty block.
        if (GetLastError() != ERROR_INSUFFICIENT_BUFFER || length <= headers.size()) break;
        headers.assign(length, '\0');
    }
    return {};
}

void StoreCookies(const std::string& host, const std::string& rawHeaders) {
    const std::string url = "http://" + host;
    for (const CookieLine& cookie : SetCookieLines(rawHeaders)) {
        InternetSetCookieA(url.c_str(), cookie.name.c_str(), cookie.data.c_str());
    }
}

ByteBuffer Convert(const ByteBuffer& body, int conversion) {
    if (conversion != 1 && conversion != 2) return body;
    const std::string bodyText =
        text::BytesToText(std::string_view(reinterpret_cast<const char*>(body.data()), body.size()));
    const std::string converted = conversion == 1 ? Utf8ToGbk(bodyText) : Big5ToGbkSimplified(bodyText);
    return ByteBuffer(converted.begin(), converted.end());
}

}  // namespace

ByteBuffer 网页_访问(std::string& address, std::optional<int> method, const std::string& proxy,
                     std::string* extraHeaders, const std::string& formData, const std::string& cookies,
                     int conversion, std::string* returnedHeaders) {
    address = text::TrimBoth(address);
    const int methodCode = method.value_or(0);
    if (methodCode != 0 && methodCode != 1) {
        NoticeBox(WideToGbk(L"【网页_访问】命令的第二个【访问方式】参数有误,请返回修改"));
        return {};
    }
    const bool post = methodCode == 1;
    if (!HasScheme(address)) address = "http://" + address;

    const std::string host = UrlHost(address);
    const std::string path = UrlPath(address);
    const int port = UrlPort(address);
    // A host that cannot be found, or a port outside 0 to 65535, ends the call before any handle
    // is opened.
    if (host.empty() || port < 0 || port > 65535) return {};
    const bool secure = text::Lower(address.substr(0, 8)) == "https://";

    // A proxy made only of spaces counts as none. Otherwise it is passed to WinINet as an "http="
    // proxy list with an empty bypass list.
    const bool direct = text::RemoveSpaces(proxy).empty();
    const std::string proxyList = "http=" + proxy;
    InternetHandle session(InternetOpenA(kUserAgent, direct ? INTERNET_OPEN_TYPE_DIRECT : INTERNET_OPEN_TYPE_PROXY,
                                         direct ? nullptr : proxyList.c_str(), direct ? nullptr : "", INTERNET_FLAG_ASYNC));
    if (!session || !PrepareAsyncSession(session.Get())) return {};
    InternetHandle connection(InternetConnectA(session.Get(), host.c_str(), static_cast<INTERNET_PORT>(port),
                                               nullptr, nullptr, INTERNET_SERVICE_HTTP, 0, 0));
    if (!connection) return {};
    const DWORD flags = INTERNET_FLAG_RELOAD | (secure ? INTERNET_FLAG_SECURE : 0);
    AsyncRequest request(connection.Get(), post ? "POST" : "GET", path, flags);
    if (!request) return {};

    std::string localHeaders;
    std::string& headers = extraHeaders ? *extraHeaders : localHeaders;
    std::string requestBody = CompleteRequestHeaders(headers, post, address, formData, cookies);
    // A failed send leaves nothing to read: the body stays empty.
    const ByteBuffer body = request.Send(headers, std::move(requestBody)) ? ReadBody(request) : ByteBuffer{};
    // After an abort the body may have been cut short, so nothing is returned and no headers or
    // cookies are taken.
    if (RequestsAborted()) return {};
    const std::string rawHeaders = RawHeaders(request.Get());
    if (returnedHeaders) *returnedHeaders = rawHeaders;
    StoreCookies(host, rawHeaders);
    return Convert(body, conversion);
}

std::string FetchPageText(const std::string& address) {
    std::string completed = address;
    std::string scratchHeaders;
    const ByteBuffer body = 网页_访问(completed, std::nullopt, {}, nullptr, {}, {}, 0, &scratchHeaders);
    return text::BytesToText(std::string_view(reinterpret_cast<const char*>(body.data()), body.size()));
}

}  // namespace lumbra
