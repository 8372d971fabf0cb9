// Windows-1252, the one-byte-per-character code page of the game's files. Texts are UTF-8 in
// memory and converted at the file boundary.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace korvu {

// Every byte has a character (the five bytes Windows-1252 leaves undefined map to the control
// characters of the same code, as Windows does).
std::string Cp1252ToUtf8(std::string_view bytes);
// Fails on a character Windows-1252 cannot hold or on malformed UTF-8.
std::optional<std::string> Utf8ToCp1252(std::string_view text);
// As above, with "?" for each character Windows-1252 cannot hold.
std::string Utf8ToCp1252Lossy(std::string_view text);

}  // namespace korvu
