/*
 * Scrambles and unscrambles the text store's buffer with a repeating key, and moves it to and from
 * disk through the platform file helpers. Saving replaces the buffer with its scrambled form
 * before writing. Loading leaves plain text in the buffer.
 */
#include "profile/text_store.h"

#include "platform/files.h"

namespace korvu {

std::string Scramble(std::string_view plain, std::string_view key) {
  std::string out(plain.size(), '\0');
  for (std::size_t i = 0; i < plain.size(); ++i) {
    const int c = static_cast<unsigned char>(plain[i]);
    // The key repeats: byte i uses key code i % key.size(), so a 600-code key starts over at byte
    // 600.
    const int k = static_cast<unsigned char>(key[i % key.size()]);
    // Example: c = 65 and k = 200 give (265 % 255) + 1 = 11. The +1 lifts every result into
    // 1..255.
    out[i] = static_cast<char>((c + k) % 255 + 1);
  }
  return out;
}

std::string Unscramble(std::string_view scrambled, std::string_view key) {
  std::string out(scrambled.size(), '\0');
  for (std::size_t i = 0; i < scrambled.size(); ++i) {
    const int e = static_cast<unsigned char>(scrambled[i]);
    const int k = static_cast<unsigned char>(key[i % key.size()]);
    // A byte 0 never comes out of Scramble; in a foreign file it still maps into 0..254.
    out[i] = static_cast<char>(((e - k - 1) % 255 + 255) % 255);
  }
  return out;
}

void TextStore::SaveRTB(const std::filesystem::path& path) {
  RTB = Scramble(RTB, m_key);
  WriteFileSafely(path, RTB);
}

void TextStore::LoadRTB(const std::filesystem::path& path) {
  RTB = Unscramble(ReadWholeFile(path), m_key);
}

}  // namespace korvu
