// A best-game file read back: the marker, the game log's records in order and the closing record
// (profile id, score, hands, target progress, name, game time, date), then noise. Any file of
// that format is read, whichever build wrote it; anything else is refused with a message that
// says what is wrong and where.
#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace korvu {

class BestFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The summary a best file closes its log with.
struct ClosingRecord {
  std::string ProfileId;  // as written
  std::int64_t Score = 0;
  std::int64_t HandsMade = 0;
  std::int64_t TargetProg = 0;
  std::string Name;  // UTF-8
  std::int64_t GameTime = 0;
  std::string Date;  // UTF-8, as written
};

struct BestGame {
  // The log's records without their closing "|", checked against the record formats: "-" tile,
  // "H" hand (a straight line of one to five cells, its ends in board order), "LU", "*1".."*5"
  // and "T" target.
  std::vector<std::string> Records;
  ClosingRecord Closing;
};

// The plain text of a best file (unscrambled, Windows-1252). Throws BestFileError.
BestGame ParseBestFile(std::string_view plain);
// Reads, unscrambles and parses a best file. Throws BestFileError (a file that cannot be read,
// or larger than any file the game reads, included).
BestGame ReadBestFile(const std::filesystem::path& path);

// The milestones a log records, by kind.
struct Milestones {
  int LevelUps = 0;
  int GreatMoves = 0;     // *1
  int Excellents = 0;     // *2
  int KorVus = 0;         // *3
  int PerfectStarts = 0;  // *4
  int PairKings = 0;      // *5
  int Targets = 0;        // target hands set, the first one included
  friend bool operator==(const Milestones&, const Milestones&) = default;
};
Milestones CountMilestones(const std::vector<std::string>& records);
// The same for a game log as the game keeps it ("record|record|...").
std::vector<std::string> SplitLog(std::string_view log);

}  // namespace korvu
