// The text store: one text buffer through which every file of the game passes. Files are the
// buffer's characters, one byte each (Windows-1252), scrambled with a fixed key.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace korvu {

inline constexpr int kFileKeyLength = 600;

// The scrambling key shared by every file the game writes: 600 codes from 1 to 255. It is part
// of the file format (changing it makes every existing file unreadable), not a secret: the
// scrambling keeps casual eyes off the files, it protects nothing.
inline constexpr std::string_view kFileKey =
    "I6br#\xEE"
    "@cS.jZM.\xB5"
    "wN2sA\xC1"
    "\xCE"
    "YDewh\xD1"
    "EXx<,\xEE"
    "FER|2-"
    "d}<xTr\xE7"
    "2|>EEK\xF5"
    "xhcHBpn9\xEE"
    "j@iqQ==<ad_GqcSY_"
    "r8Vx@\xF6"
    "M_wj*\xA5"
    ")\xE6"
    "&$FIm>#5(\xF0"
    "Q\xE2"
    "7_gIF3)\xE9"
    "Vz\xE9"
    "+u$"
    "V`K\xF1"
    "8`\xA7"
    "]\xCA"
    "M|L\xF0"
    "bc\xC3"
    "FvbhkU!>K&:W>S/RRnZ)h\xC7"
    "SO"
    "ZqGz\xD0"
    "*\xD6"
    "\xD5"
    "Yf@e#'.8p\xF9"
    "qp@4%uj$V'|nQkT2F\xD6"
    "u\xC7"
    "3w"
    "C\xC0"
    "(xl\xC4"
    "\xE1"
    "&TypAe%\xF8"
    "`M0Xh9\xD9"
    "\xD3"
    "k\xE4"
    "rLj;\xFE"
    "\xED"
    "4b5b<ueP+"
    ")\xC0"
    "!P*cB\xFF"
    "'O9A$<k\xE1"
    "_wR\xEF"
    "W\xFF"
    "T~%fO\xDA"
    "rhX^DSs8FO\xF4"
    "3"
    ">^E'\xED"
    "9M(<nwG8p1#790,\xCB"
    "!\xD4"
    ".P~}\xCF"
    "YE+ot<sn[)G%"
    "Sc'a@y\xE2"
    "]rD<\xD6"
    "\xC6"
    "rU\xE5"
    "x@e,t`DTwQ\xF6"
    "1\xD8"
    "sKM\xE2"
    "xSgY\xE8"
    "a8"
    "Y.cW7>tIkph@{K\xC1"
    "(w\xD0"
    "`''%hw\xCC"
    "HpUp/Zh5,_\xF1"
    "rAF8"
    "FJ\xF4"
    "\xC5"
    "T[Z'\xF1"
    "Y:KjHl*=J{\xE2"
    "abNq\xF3"
    "A\xCC"
    "\xA7"
    "Unms}\xF0"
    "\xD9"
    "B{aJF"
    "Z\xEC"
    "4&U15K#\xFD"
    "T+\xD1"
    "OpbEipWaJY'\xFB"
    "QHr>^HWM4:pJik)"
    "\xEC"
    "\xC3"
    "IJm\xB5"
    "\xE6"
    "\xC4"
    "JhISM0$ju~Y[\xF1"
    "wA#8$\xC9"
    "uq\xCA"
    "QCziV~]i)X"
    "aY\xFC"
    "p\xD6"
    "..(Tk0G\xC0"
    "|HCQwre(JoU\xC4"
    "<\xC8"
    "h#\xE7"
    "\xDF"
    "-XG(+nN\xD3"
    "\xDD"
    ""
    "+F>1o8\xF7"
    "fUisx*w&V\xCF"
    "Lt|M(R\xE1"
    "1!C_i/|0&*<=^$<k";

// Each byte c becomes ((c + k) mod 255) + 1 under key code k, so no scrambled byte is 0.
std::string Scramble(std::string_view plain, std::string_view key);
// The inverse for codes 0 to 254; a plain code 255 comes back as 0.
std::string Unscramble(std::string_view scrambled, std::string_view key);

class TextStore {
 public:
  explicit TextStore(std::string_view key = kFileKey) : m_key(key) {}

  // The buffer: plain text after LoadRTB, scrambled text after SaveRTB.
  std::string RTB;

  // Scrambles the buffer and writes it safely over the file. Throws FileError.
  void SaveRTB(const std::filesystem::path& path);
  // Reads the whole file into the buffer and unscrambles it. Throws FileError.
  void LoadRTB(const std::filesystem::path& path);

 private:
  std::string m_key;
};

}  // namespace korvu
