// UTF-8, the text of the shared code, to and from UTF-16, the text of the
// Windows API.
#pragma once

#include <string>
#include <string_view>

namespace win32_window {

// Malformed UTF-8 becomes U+FFFD, one per bad sequence.
std::wstring Wide(std::string_view utf8);

// A lone surrogate becomes U+FFFD.
std::string Utf8(std::wstring_view utf16);

}  // namespace win32_window
