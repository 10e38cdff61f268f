#pragma once
// Which activity addresses may go to the shell. A browser registered as `"%1"` receives the
// address inside quotes on its command line, so a quote, a space or a control character in an
// address from the server could hand it further arguments.
// Pure logic: no platform header.
#include <optional>
#include <string>
#include <string_view>

namespace lumbra {

// The address to open: an http or https URL (scheme in any letter case) with a host, made only
// of the characters a URL allows; characters beyond ASCII after the host are percent-encoded
// as UTF-8, as a browser would send them. Nothing for any other address, and for one holding a
// quote, a space, a control character or a malformed percent escape.
std::optional<std::wstring> OpenableWebAddress(std::wstring_view address);

}  // namespace lumbra
