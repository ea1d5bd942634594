#pragma once

#include <string>
#include <string_view>

namespace tools {

// The bytes of a text file as UTF-8: UTF-8 and UTF-16 (LE or BE), with or without a byte order
// mark, told apart from the bytes. A byte order mark is left out. ToolError naming `source` when
// the bytes are none of these.
std::string DecodeText(std::string_view bytes, std::string_view source);

}  // namespace tools
