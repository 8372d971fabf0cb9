// The text store: the scrambler and its inverse, the fixed key, and whole files written and read
// back through the one buffer.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/files.h"
#include "profile/text_store.h"
#include "support/temp_folder.h"

namespace korvu {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

// Reads the char as unsigned, so bytes 128 to 255 compare as 128 to 255 even where char is signed
// and would give negative values.
int Code(char c) {
  return static_cast<unsigned char>(c);
}

// Binary mode keeps the bytes exactly as stored, with no newline translation, so they can be
// checked one by one against the formula.
std::string RawBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Key code 0 is left out because the loop starts at 1, so 255 × 256 pairs are checked; for
// example, plain 10 under key 20 gives (10 + 20) % 255 + 1 = 31.
TEST(ScrambleTest, EveryPlainCodeUnderEveryKeyCodeFollowsTheFormulaAndComesBack) {
  for (int k = 1; k <= 255; ++k) {
    const std::string key(1, static_cast<char>(k));
    for (int c = 0; c <= 255; ++c) {
      SCOPED_TRACE("plain " + std::to_string(c) + " key " + std::to_string(k));
      const std::string scrambled = Scramble(std::string(1, static_cast<char>(c)), key);
      ASSERT_EQ(scrambled.size(), 1u);
      // The % 255 yields 0 to 254, so every scrambled code lies in 1 to 255; for example, 254
      // under key 1 gives 255 % 255 + 1 = 1.
      EXPECT_EQ(Code(scrambled[0]), (c + k) % 255 + 1);
      EXPECT_NE(Code(scrambled[0]), 0);
      const std::string plain = Unscramble(scrambled, key);
      ASSERT_EQ(plain.size(), 1u);
      // Code 255 cannot be told from code 0 once scrambled; it comes back as 0.
      EXPECT_EQ(Code(plain[0]), c == 255 ? 0 : c);
    }
  }
}

TEST(ScrambleTest, HandComputedBytes) {
  // 254 under key 1 wraps to 1; 'A' (65) under 1 is 67 'C'; 'b' (98) under 255 is 99 'c';
  // 0 under 254 is 255.
  EXPECT_EQ(Scramble(std::string("\xFE", 1), "\x01"), "\x01");
  // Strings built with an explicit length keep the embedded zero byte, which a plain literal would
  // cut off; each byte takes the key code at its own position.
  EXPECT_EQ(Scramble(std::string("Ab\0", 3), "\x01\xFF\xFE"), "Cc\xFF");
  EXPECT_EQ(Unscramble("Cc\xFF", "\x01\xFF\xFE"), std::string("Ab\0", 3));
  // Empty text gives empty output, whatever the key.
  EXPECT_EQ(Scramble("", kFileKey), "");
}

TEST(ScrambleTest, TheKeyRepeatsEvery600Characters) {
  // Position i uses key character i mod 600, so equal plain bytes 600 apart scramble alike and
  // a text longer than the key still comes back.
  std::string plain;
  // Takes 3 × 600 + 7 = 1807 characters, so the key wraps three times and then part of a fourth; i
  // % 255 never produces 255, so the round trip at the end is exact.
  for (int i = 0; i < 3 * kFileKeyLength + 7; ++i)
    plain += static_cast<char>(i % 255);
  const std::string scrambled = Scramble(plain, kFileKey);
  ASSERT_EQ(scrambled.size(), plain.size());
  for (std::size_t i = 0; i < plain.size(); ++i) {
    const int k = Code(kFileKey[i % kFileKey.size()]);
    ASSERT_EQ(Code(scrambled[i]), (Code(plain[i]) + k) % 255 + 1) << "position " << i;
  }
  // With zero bytes, each position scrambles to its key code + 1 (mod 255), so two key lengths of
  // zeros must give two equal halves.
  const std::string zeros(2 * kFileKeyLength, '\0');
  const std::string z = Scramble(zeros, kFileKey);
  EXPECT_EQ(z.substr(0, kFileKeyLength), z.substr(kFileKeyLength));
  EXPECT_EQ(Unscramble(scrambled, kFileKey), plain);
}

TEST(FileKeyTest, Has600CodesFrom1To255WithSomeFromTheUpperHalf) {
  ASSERT_EQ(kFileKey.size(), 600u);
  ASSERT_EQ(kFileKeyLength, 600);
  int upper = 0;
  for (const char c : kFileKey) {
    EXPECT_GE(Code(c), 1);
    EXPECT_LE(Code(c), 255);
    if (Code(c) >= 128) ++upper;
  }
  // Between 1 and 599 codes at 128 or more: the key is neither all low codes nor all high codes.
  EXPECT_GT(upper, 0);
  EXPECT_LT(upper, 600);
}

// The plain text holds every code 0 to 255 three times, 768 bytes, which is more than the
// 600-character key, so the file also shows the key wrapping.
TEST(TextStoreTest, SaveWritesTheScrambledBufferAndLoadBringsThePlainTextBack) {
  TempFolder folder;
  const fs::path file = folder.path() / "all.dat";
  std::string plain;
  for (int round = 0; round < 3; ++round) {
    for (int c = 0; c <= 255; ++c)
      plain += static_cast<char>(c);
  }
  TextStore store;
  store.RTB = plain;
  store.SaveRTB(file);

  const std::string onDisk = RawBytes(file);
  ASSERT_EQ(onDisk.size(), plain.size());
  // Every scrambled byte lies in 1 to 255, so no zero byte can reach the file.
  EXPECT_EQ(onDisk.find('\0'), std::string::npos);
  for (std::size_t i = 0; i < plain.size(); ++i) {
    const int k = Code(kFileKey[i % 600]);
    ASSERT_EQ(Code(onDisk[i]), (Code(plain[i]) + k) % 255 + 1) << "byte " << i;
  }
  // After a save the buffer holds what was written.
  EXPECT_EQ(store.RTB, onDisk);

  // A fresh default-constructed store reads with the same key that the default writer used,
  // kFileKey, as the byte check above shows.
  TextStore reader;
  reader.LoadRTB(file);
  std::string expected = plain;
  // Code 255 cannot be told from 0 once scrambled, so the expected text turns it into 0, as in the
  // first test.
  for (char& c : expected) {
    if (Code(c) == 255) c = '\0';
  }
  EXPECT_EQ(reader.RTB, expected);
}

// A store built with its own key scrambles with that key instead of kFileKey; the two codes
// alternate over the three bytes.
TEST(TextStoreTest, FilesAreExactlyTheHandComputedBytes) {
  TempFolder folder;
  const fs::path file = folder.path() / "small.dat";
  TextStore store("\x01\xFF");
  store.RTB = "Ab\xFE";
  store.SaveRTB(file);
  // 'A' + 1 -> 'C'; 'b' + 255 -> 'c'; 254 + 1 wraps to 1 (the key starts again).
  EXPECT_EQ(RawBytes(file), "Cc\x01");

  TextStore reader("\x01\xFF");
  reader.LoadRTB(file);
  EXPECT_EQ(reader.RTB, "Ab\xFE");
}

// 5000 bytes and then 5 bytes go to the same path; only the 5 scrambled bytes may remain, so a
// save replaces the file instead of writing over its start.
TEST(TextStoreTest, SaveReplacesALongerFileWhole) {
  TempFolder folder;
  const fs::path file = folder.path() / "p.dat";
  TextStore store;
  store.RTB = std::string(5000, 'x');
  store.SaveRTB(file);
  store.RTB = "short";
  store.SaveRTB(file);
  EXPECT_EQ(RawBytes(file), Scramble("short", kFileKey));
  store.LoadRTB(file);
  EXPECT_EQ(store.RTB, "short");
}

// Only the error number is checked; what the buffer holds after the failed load is not.
TEST(TextStoreTest, LoadingAMissingFileRaisesFileNotFound) {
  TempFolder folder;
  TextStore store;
  store.RTB = "left over";
  try {
    store.LoadRTB(folder.path() / "nobody.dat");
    FAIL() << "no error for a missing file";
  } catch (const FileError& e) {
    EXPECT_EQ(e.number(), kErrFileNotFound);
  }
}

// The Profiles folder does not exist; the save throws FileError, and the folder must still be
// absent afterwards.
TEST(TextStoreTest, SavingIntoAMissingFolderRaisesAndCreatesNothing) {
  TempFolder folder;
  TextStore store;
  store.RTB = "text";
  EXPECT_THROW(store.SaveRTB(folder.path() / "Profiles" / "a.dat"), FileError);
  EXPECT_FALSE(fs::exists(folder.path() / "Profiles"));
}

}  // namespace
}  // namespace korvu
