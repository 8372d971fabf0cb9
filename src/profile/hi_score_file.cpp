// The hi-score list file HSList.dat: the rows wrapped in random noise, scrambled by the store.
#include <array>
#include <cmath>

#include "platform/cp1252.h"
#include "platform/file_lock.h"
#include "platform/files.h"
#include "platform/num_val.h"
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

// Well-formed UTF-8 (shortest forms, no surrogates, nothing past U+10FFFF).
bool IsUtf8(const std::string& text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    int extra;
    if (lead < 0x80) {
      extra = 0;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      extra = 1;
    } else if ((lead & 0xF0) == 0xE0) {
      extra = 2;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      extra = 3;
    } else {
      return false;
    }
    if (text.size() - i < static_cast<std::size_t>(extra) + 1) return false;
    char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (next & 0x3F);
    }
    if ((extra == 2 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) ||
        (extra == 3 && (cp < 0x10000 || cp > 0x10FFFF))) {
      return false;
    }
    i += static_cast<std::size_t>(extra) + 1;
  }
  return true;
}

// Every value of a loaded row within what a game can make, so that no reader meets a number it
// cannot hold: a value out of range is clamped (written back as its plain text) rather than
// costing the other rows, and a name is cut to a length any window can show.
void ClampRows(HiScoreList& list) {
  constexpr std::size_t kLongestName = 64;
  const struct {
    HiScoreList::Column* column;
    std::int64_t hi;
  } numbers[] = {{&list.HSScores, 9'000'000'000'000'000},
                 {&list.HSHands, 9'000'000'000'000'000},
                 {&list.HSLevels, 10'000},
                 {&list.HSIds, 9'999'999}};
  for (int row = 0; row < kHiScoreRows; ++row) {
    for (const auto& [column, hi] : numbers) {
      std::string& field = (*column)[row];
      if (field.empty()) continue;
      const double value = FieldNumber(field);
      if (value >= 0 && value <= static_cast<double>(hi) && value == std::floor(value)) continue;
      field = NumText(static_cast<double>(WholeNumber(value, 0, hi)));
    }
    std::string& name = list.HSNames[row];
    if (name.size() > kLongestName)
      name = Cp1252ToUtf8(Utf8ToCp1252Lossy(name).substr(0, kLongestName));
  }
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

namespace {

// A field of a number column as this program writes it (NumText): digits with at most one point
// and a leading minus. The noise around the rows never makes one of these whole rows by chance:
// its codes 50..249 hold neither '0', '1', '.' nor '-'.
bool IsWrittenNumber(const std::string& field) {
  try {
    return !field.empty() && NumText(NumVal(field)) == field;
  } catch (const ConversionError&) {
    return false;
  }
}

// The whole rows at the start of the text, each with its number fields as NumText writes them,
// up to the first that is not; how many.
int RecoverRows(const std::string& text, HiScoreList& list) {
  std::size_t at = 0;
  int row = 0;
  for (; row < kHiScoreRows; ++row) {
    std::array<std::string, kFieldsPerRow> fields;
    for (int f = 0; f < kFieldsPerRow; ++f) {
      const std::size_t bar = text.find('\\', at);
      if (bar == std::string::npos) return row;
      fields[f] = text.substr(at, bar - at);
      if (f > 0 && !IsWrittenNumber(fields[f])) return row;
      at = bar + 1;
    }
    list.HSNames[row] = Cp1252ToUtf8(fields[0]);
    list.HSScores[row] = fields[1];
    list.HSHands[row] = fields[2];
    list.HSLevels[row] = fields[3];
    list.HSIds[row] = fields[4];
  }
  return row;
}

}  // namespace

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
  // A row the text ends inside (a file cut short) is no row.
  if (k % kFieldsPerRow != 0) {
    for (HiScoreList::Column* column : columns)
      (*column)[k / kFieldsPerRow].clear();
  }
  // A file cut short has lost its closing noise, so the bound above falls inside its rows and
  // cuts off the last ones. Read on to the end of the file, every whole row is kept.
  HiScoreList recovered;
  if (RecoverRows(all.substr(n), recovered) > k / kFieldsPerRow) parsed = recovered;
  ClampRows(parsed);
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

FileLock Storage::LockHSList() {
  // Without a folder there is no lock file; there is no list either, and a write fails.
  return FileLock(HSListLockPath(), FileLock::Wait::Yes, FileLock::On::Folder);
}

void Storage::ReadHSList() {
  m_hiScores.ClearHSList();
  m_hsListWritable = true;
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

void Storage::LoadHSList() {
  const FileLock lock = LockHSList();
  m_hiScores.Pending.clear();
  ReadHSList();
}

void Storage::ReloadHSList() {
  const FileLock lock = LockHSList();
  ReadHSList();
  m_hiScores.AddPending();
  m_hiScores.CountHS();
}

bool Storage::SaveHSList() {
  // Another running copy may have written the list since it was read here: under the lock, its
  // rows are read again and this copy's new rows entered among them, so neither loses any.
  const FileLock lock = LockHSList();
  ReadHSList();
  m_hiScores.AddPending();
  m_hiScores.CountHS();
  if (!m_hsListWritable) return false;
  BuildHSList();
  if (!TrySaveRTB(HSListPath())) return false;
  m_hiScores.Pending.clear();
  return true;
}

std::string BestFileText(const Play& play, double profileId, const std::string& name,
                         const std::string& date, const std::string& noise) {
  const std::string record = "X" + NumText(profileId) + "|" + std::to_string(play.Score) + "|" +
                             std::to_string(play.HandsMade) + "|" +
                             std::to_string(play.TargetProg) + "|" + name + "|" +
                             std::to_string(play.GameTime) + "|" + date + "|Q ~~~~~~~~~";
  return "!Kor-Vu!" + play.BestFile + record + Cp1252ToUtf8(noise);
}

void Storage::AddCloseBF(Play& play) {
  try {
    const std::string name = RemoveExt(m_profile.ProfileName);
    // A file name made by a program that writes Windows-1252 names is no UTF-8; its bytes are
    // then the Windows-1252 name the log holds.
    const std::string shownName = IsUtf8(name) ? name : Cp1252ToUtf8(name);
    const std::string date = ShortDate(Now());
    play.BestFile = BestFileText(play, m_profile.ProfileId, shownName, date, NoiseText(50));
    // A name Windows-1252 cannot hold (a file name that is not UTF-8 reads with replacement
    // characters) is written with "?" in the log, as in the hi-score list; the file itself takes
    // the profile's real file name.
    m_store.RTB = Utf8ToCp1252Lossy(play.BestFile);
    TrySaveRTB(BestFilePath());
  } catch (const std::exception& e) {
    Report("Bestfile", kErrFileAccess, e.what());
  }
}

}  // namespace korvu
