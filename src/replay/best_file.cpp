/*
 * Reads back a best-game file. The bytes are unscrambled with the shared file key, then parsed
 * left to right as bar-terminated log records until one starts with X. That record is the closing
 * record and runs up to the run of tildes. Each log record is checked against its format by its
 * first character, and the closing record's numeric fields must be plain whole numbers. Any
 * mismatch throws BestFileError naming the record's position and showing a cut, UTF-8 copy of its
 * text.
 */
#include "replay/best_file.h"

#include <charconv>

#include "platform/cp1252.h"
#include "platform/files.h"
#include "profile/text_store.h"

namespace korvu {

namespace {

constexpr std::string_view kMarker = "!Kor-Vu!";
constexpr std::string_view kClosingEnd = "|Q ~~~~~~~~~";
constexpr std::string_view kTargetFiller = "5 5 5 5 5 5 5 5 5 ";

bool IsCellCode(std::string_view code) {
  // A column digit 0 to 4 followed by a row digit 1 to 5. For example, "31" passes, while "50" and
  // "30" fail.
  return code.size() == 2 && code[0] >= '0' && code[0] <= '4' && code[1] >= '1' && code[1] <= '5';
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool IsHand(std::string_view r) {
  if (r.size() != 5) return false;
  for (std::size_t i = 1; i < 5; ++i) {
    if (!IsDigit(r[i])) return false;
  }
  // The four digits are the first cell's x and y, then the last cell's. For example, "H0004" is
  // column 0 from row 0 to row 4 and passes; "H4000" fails because x1 > x2.
  const int x1 = r[1] - '0', y1 = r[2] - '0', x2 = r[3] - '0', y2 = r[4] - '0';
  // The commit logs its line normalised: in board order, one cell wide, at most five long.
  return x1 <= x2 && y1 <= y2 && (x1 == x2 || y1 == y2) && x2 - x1 <= 4 && y2 - y1 <= 4;
}

bool IsRecord(std::string_view r) {
  if (r.empty()) return false;
  switch (r[0]) {
    case '-':
      // Six characters: '-', a column digit, '0', a cell code and a marker X, M or b. For example,
      // "-2031X".
      return r.size() == 6 && IsDigit(r[1]) && r[2] == '0' && IsCellCode(r.substr(3, 2)) &&
             (r[5] == 'X' || r[5] == 'M' || r[5] == 'b');
    case 'H':
      return IsHand(r);
    case 'L':
      return r == "LU";
    case '*':
      return r.size() == 2 && r[1] >= '1' && r[1] <= '5';
    case 'T': {
      // 'T', up to five cell codes, then the fixed filler. For example, "T3142" plus the filler is
      // a two-tile target. A 'T' followed only by the filler also passes, with no tiles.
      if (r.size() < 1 + kTargetFiller.size() || !r.ends_with(kTargetFiller)) return false;
      const std::string_view tiles = r.substr(1, r.size() - 1 - kTargetFiller.size());
      if (tiles.size() % 2 != 0 || tiles.size() > 10) return false;
      for (std::size_t i = 0; i < tiles.size(); i += 2) {
        if (!IsCellCode(tiles.substr(i, 2))) return false;
      }
      return true;
    }
    default:
      return false;
  }
}

// A record shown in a message: Windows-1252 made UTF-8, long ones cut.
std::string Shown(std::string_view text) {
  // The cut is made on Windows-1252 bytes, where each byte is one character, so 24 characters are
  // shown before the "...".
  const bool cut = text.size() > 24;
  return "\"" + Cp1252ToUtf8(text.substr(0, 24)) + (cut ? "..." : "") + "\"";
}

std::int64_t WholeField(std::string_view text, const char* what) {
  std::int64_t value = 0;
  // from_chars alone would take a leading '-' for a signed type and stop at the first non-digit.
  // The checks that follow refuse both. The 15-digit cap keeps every accepted value well inside
  // int64.
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Whole numbers from 0 up, as the game writes them; no sign, blank or exponent.
  if (text.empty() || text.size() > 15 || text[0] == '-' || ec != std::errc() ||
      ptr != text.data() + text.size()) {
    throw BestFileError(std::string("the closing record's ") + what + " " + Shown(text) +
                        " is not a whole number");
  }
  return value;
}

ClosingRecord ParseClosing(std::string_view body) {
  // X<id>|score|hands|target|name|time|date, the name being the only field that may hold
  // anything but a bar.
  std::vector<std::string_view> fields;
  std::size_t from = 0;
  for (;;) {
    // Every bar splits, including bars inside the name. The last piece, with no bar after it, is
    // taken to the end.
    const std::size_t bar = body.find('|', from);
    fields.push_back(body.substr(from, bar == std::string_view::npos ? bar : bar - from));
    if (bar == std::string_view::npos) break;
    from = bar + 1;
  }
  // Fewer than seven pieces cannot hold all the fields. More than seven means the name itself held
  // bars.
  if (fields.size() < 7) {
    throw BestFileError("the closing record has " + std::to_string(fields.size()) +
                        " fields, not 7 (id, score, hands, target, name, time, date)");
  }
  ClosingRecord c;
  // Field 0 still starts with the X at which ParseBestFile stopped. substr(1) drops that X.
  c.ProfileId = Cp1252ToUtf8(fields[0].substr(1));
  c.Score = WholeField(fields[1], "score");
  c.HandsMade = WholeField(fields[2], "hand count");
  c.TargetProg = WholeField(fields[3], "target");
  // The name is everything between the target and the last two fields, rejoined with the bars it
  // held. For example, X9|10|3|2|a|b|55|d splits into 8 pieces, so nameEnd is 6: fields 4 and 5
  // rejoin as "a|b", field 6 is the time and field 7 the date.
  const std::size_t nameEnd = fields.size() - 2;
  std::string name;
  for (std::size_t i = 4; i < nameEnd; ++i) {
    if (i > 4) name += '|';
    name += fields[i];
  }
  c.Name = Cp1252ToUtf8(name);
  c.GameTime = WholeField(fields[nameEnd], "game time");
  c.Date = Cp1252ToUtf8(fields[nameEnd + 1]);
  return c;
}

}  // namespace

BestGame ParseBestFile(std::string_view plain) {
  if (!plain.starts_with(kMarker)) {
    throw BestFileError("not a best-game file: it does not start with \"!Kor-Vu!\"");
  }
  BestGame game;
  std::size_t at = kMarker.size();
  for (;;) {
    // An X at the start of a record ends the log. Anything after kClosingEnd (the noise) is never
    // examined.
    if (at < plain.size() && plain[at] == 'X') {
      const std::size_t end = plain.find(kClosingEnd, at);
      if (end == std::string_view::npos) {
        throw BestFileError("the file is cut short inside its closing record, after record " +
                            std::to_string(game.Records.size()));
      }
      game.Closing = ParseClosing(plain.substr(at, end - at));
      return game;
    }
    // Every log record must end in a bar. No bar means the file stops inside a record, or, when
    // nothing is left, that no closing record came.
    const std::size_t bar = plain.find('|', at);
    const std::string_view record =
        plain.substr(at, bar == std::string_view::npos ? std::string_view::npos : bar - at);
    // Records are numbered from 1 in messages, as the count so far plus one.
    const std::string number = std::to_string(game.Records.size() + 1);
    if (bar == std::string_view::npos) {
      throw BestFileError(
          record.empty() ? "the file is cut short after record " +
                               std::to_string(game.Records.size()) + ": it has no closing record"
                         : "the file is cut short inside record " + number + " " + Shown(record));
    }
    if (!IsRecord(record)) {
      throw BestFileError("record " + number + " " + Shown(record) + " is no record of a game log");
    }
    // Stored without the bar that ended it.
    game.Records.emplace_back(record);
    at = bar + 1;
  }
}

BestGame ReadBestFile(const std::filesystem::path& path) {
  std::string bytes;
  try {
    bytes = ReadWholeFile(path);
  } catch (const FileError& e) {
    // Read failures are rewrapped as BestFileError with just the file's name, so callers catch a
    // single error type.
    throw BestFileError("cannot read " + path.filename().string() + ": " + e.what());
  }
  return ParseBestFile(Unscramble(bytes, kFileKey));
}

Milestones CountMilestones(const std::vector<std::string>& records) {
  Milestones m;
  for (const std::string& r : records) {
    // Each record is compared whole, so it counts under at most one kind, and a record like "*30"
    // counts under none.
    if (r == "LU") ++m.LevelUps;
    if (r == "*1") ++m.GreatMoves;
    if (r == "*2") ++m.Excellents;
    if (r == "*3") ++m.KorVus;
    if (r == "*4") ++m.PerfectStarts;
    if (r == "*5") ++m.PairKings;
    // Every T record counts, whatever its tiles.
    if (!r.empty() && r[0] == 'T') ++m.Targets;
  }
  return m;
}

std::vector<std::string> SplitLog(std::string_view log) {
  std::vector<std::string> records;
  std::size_t from = 0;
  // A trailing bar adds no empty last record, and an empty log gives no records. Two bars in a row
  // give an empty record between them; for example, "a||b" gives "a", "" and "b".
  while (from < log.size()) {
    const std::size_t bar = log.find('|', from);
    if (bar == std::string_view::npos) {
      records.emplace_back(log.substr(from));
      break;
    }
    records.emplace_back(log.substr(from, bar - from));
    from = bar + 1;
  }
  return records;
}

}  // namespace korvu
