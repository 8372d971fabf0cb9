// The hi-score list file HSList.dat: the rows wrapped in random noise, scrambled by the store.
#include <cmath>

#include "platform/cp1252.h"
#include "platform/files.h"
#include "profile/num_val.h"
#include "profile/storage.h"

namespace korvu {

namespace {

constexpr int kFieldsPerRow = 5;

std::string NameToFile(const std::string& name) {
  std::string bytes = Utf8ToCp1252Lossy(name);
  for (char& c : bytes) {
    if (c == '\\') c = '/';  // a backslash would end the field
  }
  return bytes;
}

}  // namespace

std::string Storage::NoiseText(int n) {
  std::string noise;
  for (int i = 0; i < n; ++i) {
    noise += static_cast<char>(static_cast<int>(std::floor(m_noise.Uniform() * 200)) + 50);
  }
  return noise;
}

void Storage::BuildHSList() {
  const int n = static_cast<int>(std::floor(m_noise.Uniform() * 200)) + 50;
  std::string text(1, static_cast<char>(n));
  text += NoiseText(n - 1);
  const HiScoreList& list = m_hiScores;
  for (int i = 0; i < kHiScoreRows; ++i) {
    if (FieldNumber(list.HSLevels[i]) == 0) break;
    for (const std::string& field : {NameToFile(list.HSNames[i]), list.HSScores[i], list.HSHands[i],
                                     list.HSLevels[i], list.HSIds[i]}) {
      text += field + "\\";
    }
  }
  text += NoiseText(n);
  m_store.RTB = std::move(text);
}

bool Storage::ParseHSList() {
  const std::string& all = m_store.RTB;
  if (all.empty()) return false;
  const std::size_t n = static_cast<unsigned char>(all[0]);
  if (n == 0 || all.size() < 2 * n) return false;
  const std::string text = all.substr(n, all.size() - 2 * n);

  HiScoreList parsed;
  HiScoreList::Column* columns[kFieldsPerRow] = {&parsed.HSNames, &parsed.HSScores, &parsed.HSHands,
                                                 &parsed.HSLevels, &parsed.HSIds};
  std::size_t start = 0;
  int k = 0;
  for (std::size_t bar; (bar = text.find('\\', start)) != std::string::npos; ++k) {
    if (k >= kHiScoreRows * kFieldsPerRow) return false;  // more rows than the list holds
    std::string field = text.substr(start, bar - start);
    if (k % kFieldsPerRow == 0) {
      field = Cp1252ToUtf8(field);
    } else {
      try {
        NumVal(field);
      } catch (const ConversionError&) {
        return false;
      }
    }
    (*columns[k % kFieldsPerRow])[k / kFieldsPerRow] = std::move(field);
    start = bar + 1;
  }
  m_hiScores.HSNames = parsed.HSNames;
  m_hiScores.HSScores = parsed.HSScores;
  m_hiScores.HSHands = parsed.HSHands;
  m_hiScores.HSLevels = parsed.HSLevels;
  m_hiScores.HSIds = parsed.HSIds;
  return true;
}

void Storage::SetAsideDamagedList() {
  std::error_code ec;
  for (int k = 1; k < 1000; ++k) {
    const std::string name =
        k == 1 ? "HSList.damaged.dat" : "HSList.damaged-" + std::to_string(k) + ".dat";
    const std::filesystem::path aside = m_folder / name;
    if (std::filesystem::exists(aside, ec)) continue;
    std::filesystem::rename(HSListPath(), aside, ec);
    m_hsListWritable = !ec;
    return;
  }
  m_hsListWritable = false;
}

void Storage::LoadHSList() {
  m_hiScores.ClearHSList();
  std::error_code ec;
  if (std::filesystem::exists(HSListPath(), ec)) {
    bool read = false;
    try {
      m_store.LoadRTB(HSListPath());
      read = ParseHSList();
    } catch (const FileError&) {
      read = false;
    }
    if (!read) {
      // A list that cannot be read is kept under another name, never written over.
      m_hiScores.ClearHSList();
      SetAsideDamagedList();
    }
  }
  m_hiScores.CountHS();
}

void Storage::SaveHSList() {
  if (!m_hsListWritable) return;
  BuildHSList();
  TrySaveRTB(HSListPath());
}

void Storage::AddCloseBF(GameState& state) {
  try {
    const std::string name = RemoveExt(m_profile.ProfileName);
    const std::string record =
        "X" + NumText(m_profile.ProfileId) + "|" + std::to_string(state.Score) + "|" +
        std::to_string(state.HandsMade) + "|" + std::to_string(state.TargetProg) + "|" + name +
        "|" + std::to_string(state.GameTime) + "|" + ShortDate(Now()) + "|Q ~~~~~~~~~";
    const std::string noise = NoiseText(50);
    state.BestFile = "!Kor-Vu!" + state.BestFile + record + Cp1252ToUtf8(noise);
    const auto bytes = Utf8ToCp1252(state.BestFile);
    if (!bytes) throw FileError(kErrFileAccess, "Invalid procedure call or argument");
    m_store.RTB = *bytes;
    TrySaveRTB(BestFilePath());
  } catch (const std::exception& e) {
    Report("Bestfile", kErrFileAccess, e.what());
  }
}

}  // namespace korvu
