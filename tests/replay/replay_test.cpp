// Best files written by the program replay to the game they record; damaged ones say what is
// wrong and where.
#include "replay/replay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <sstream>

#include "korvu_sim/sim.h"
#include "platform/cp1252.h"
#include "platform/files.h"
#include "profile/storage.h"
#include "profile/text_store.h"
#include "support/temp_folder.h"

namespace korvu {
namespace {

using test::TempFolder;

// A data folder in which korvu-sim plays games of its own profiles to their end, so that the
// program's own writer leaves their best files.
class PlayedGames : public ::testing::Test {
 protected:
  void SetUp() override { Run("datadir " + m_folder.path().string()); }

  void Run(const std::string& line) {
    ASSERT_TRUE(m_sim.Execute(line)) << line << ": " << m_out.str();
  }

  // Plays seed's game to its end as profile P<seed> and returns its best file's path.
  std::filesystem::path Play(int seed) {
    const std::string name = "P" + std::to_string(seed);
    for (const std::string& line :
         {"create " + name, "load " + name, "seed " + std::to_string(seed), std::string("newgame"),
          std::string("autoplay")}) {
      Run(line);
    }
    return m_folder.path() / "BestFiles" / (name + ".best");
  }

  std::string Plain(const std::filesystem::path& path) {
    return Unscramble(ReadWholeFile(path), kFileKey);
  }

  TempFolder m_folder;
  std::ostringstream m_out;
  sim::Sim m_sim{m_out};
};

// The best file of an autoplayed game, written as the game writes it but kept in memory: 200
// games through the data folder's safe writes would take the disk's time, not the replay's.
TEST(Replay, EveryAutoplayedGameReplaysToItsEnd) {
  Random noise(99);
  int noMoves = 0;
  for (int seed = 1; seed <= 200; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::ostringstream out;
    sim::Sim sim(out);
    // The game as the best file is written, at the moment it ends (a target change may still
    // write its record during the collapse).
    korvu::Play atEnd;
    sim.game().OnBestGame = [&] { atEnd = sim.game().play; };
    for (const std::string& line :
         {"seed " + std::to_string(seed), std::string("new"), std::string("autoplay")}) {
      ASSERT_TRUE(sim.Execute(line)) << out.str();
    }
    const korvu::Play& played = sim.game().play;
    const PlayerRecords& totals = sim.profile();
    ASSERT_EQ(played.ShowMsg, kMsgGameOver);
    std::string noiseText;
    for (int i = 0; i < 50; ++i)
      noiseText += static_cast<char>(50 + static_cast<int>(noise.Uniform() * 200));
    const std::string plain =
        Utf8ToCp1252Lossy(BestFileText(atEnd, 1234, "Player", "13/12/2026", noiseText));

    Replay replay(ParseBestFile(plain));
    const Replay::Status status = replay.RunToEnd();
    if (status == Replay::Status::Failed &&
        replay.Failure().find("No Moves!") != std::string::npos) {
      // The new board after "No Moves!" is not logged; such a game is told apart, not replayed.
      ++noMoves;
      continue;
    }
    ASSERT_EQ(status, Replay::Status::Finished) << replay.Failure();
    const korvu::Play& again = replay.game().play;
    EXPECT_EQ(again.Score, played.Score);
    EXPECT_EQ(again.HandsMade, played.HandsMade);
    EXPECT_EQ(again.Lv, played.Lv);
    EXPECT_EQ(again.TargetProg, played.TargetProg);
    EXPECT_EQ(again.Grid, played.Grid);
    EXPECT_EQ(again.GridSpcl, played.GridSpcl);
    // The profile of a single game counts that game's milestones alone.
    const Milestones m = replay.MilestonesSoFar();
    EXPECT_EQ(m.LevelUps, totals.TotalLevelUps);
    EXPECT_EQ(m.GreatMoves, totals.TotalGreatMoves);
    EXPECT_EQ(m.Excellents, totals.TotalExcellents);
    EXPECT_EQ(m.KorVus, totals.TotalKorVus);
    EXPECT_EQ(m.PerfectStarts, totals.TotalPerfectStarts);
  }
  EXPECT_LE(noMoves, 2);
  std::cout << noMoves << " games ended with No Moves!\n";
}

// A player who goes for the target whenever a line matches it and waits a while at rest before
// some hands, so that target changes fall before, between and after hands.
void PlayForTargets(Game& game, Random& pause) {
  const double cell = game.host.VisibleBoardWidth / kCols;
  const auto centre = [cell](int i) { return (i + 0.5) * cell; };
  for (int ticks = 0; ticks < 200000 && game.play.ShowMsg != kMsgGameOver; ++ticks) {
    const korvu::Play& p = game.play;
    if (p.GameOver == 0 && p.AbleAction == 1) {
      if (p.ShowMsg > 0) {
        game.MouseUp(1, 0, 0);
      } else if (pause.Uniform() < 0.3) {
        PricedLine line = game.BestLine();
        const int n = TList()[std::clamp(p.TargetProg - 1, 0, kTargetRows - 1)].tiles;
        for (int x = 0; x < kCols; ++x) {
          for (int y = 0; y < kRows; ++y) {
            for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}}) {
              const int x2 = x + dx * (n - 1), y2 = y + dy * (n - 1);
              if (n < 2 || x2 >= kCols || y2 >= kRows) continue;
              const LineTexts texts = ReadLineTexts(p.Grid, x, y, x2, y2);
              const std::string want = p.TString.Text().substr(0, 2 * static_cast<std::size_t>(n));
              if (texts.fwd == want || texts.rev == want) line = {1, x, y, x2, y2};
            }
          }
        }
        game.MouseDown(1, centre(line.x1), centre(line.y1));
        game.MouseMove(centre(line.x2), centre(line.y2));
        game.MouseUp(1, centre(line.x2), centre(line.y2));
      }
    }
    game.Timer1Tick();
  }
}

// Inside a target change the tick a hand was made in is not logged; the replay tries the ticks
// and takes the first that writes the log's records. A few games that hit targets one after
// another still leave it more than one way to go, and it stops at a target record there.
TEST(Replay, GamesThatHitTheirTargetsReplay) {
  int targetsHit = 0;
  int stopped = 0;
  for (int seed = 1; seed <= 200; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::ostringstream out;
    sim::Sim sim(out);
    korvu::Play atEnd;
    sim.game().OnBestGame = [&] { atEnd = sim.game().play; };
    ASSERT_TRUE(sim.Execute("seed " + std::to_string(seed)));
    ASSERT_TRUE(sim.Execute("new"));
    Random pause(static_cast<std::uint64_t>(seed));
    PlayForTargets(sim.game(), pause);
    const korvu::Play& played = sim.game().play;
    ASSERT_EQ(played.ShowMsg, kMsgGameOver);
    targetsHit += played.TargetProg - 1;
    Replay replay(ParseBestFile(
        Utf8ToCp1252Lossy(BestFileText(atEnd, 1, "Player", "13/12/2026", std::string(50, '~')))));
    if (replay.RunToEnd() != Replay::Status::Finished) {
      ++stopped;
      EXPECT_NE(replay.Failure().find(" \"T"), std::string::npos) << replay.Failure();
      continue;
    }
    EXPECT_EQ(replay.game().play.Score, played.Score);
    EXPECT_EQ(replay.game().play.TargetProg, played.TargetProg);
    EXPECT_EQ(replay.game().play.Grid, played.Grid);
  }
  // The games must have changed targets, or this test shows nothing.
  EXPECT_GT(targetsHit, 200);
  EXPECT_LE(stopped, 10);
  std::cout << stopped << " of 200 target games stopped at a target record\n";
}

// What a damaged copy of a real best file does: refused when read, or stopped where it disagrees.
struct Damage {
  const char* name;
  std::string (*edit)(std::string plain);
  const char* message;  // a part of the message
};

// The plain text's log records start after the marker; these edit the n-th record (0-based).
std::string EditRecord(std::string plain, int n, const std::string& to) {
  std::size_t at = 8;
  for (int i = 0; i < n; ++i)
    at = plain.find('|', at) + 1;
  const std::size_t bar = plain.find('|', at);
  return plain.replace(at, bar - at, to);
}

std::size_t FirstHand(const std::string& plain) {
  const std::vector<std::string> records = SplitLog(plain.substr(8));
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (records[i][0] == 'H') return i;
  }
  return 0;
}

std::string ClosingFrom(const std::string& plain) {
  return plain.substr(plain.find("|X") + 1);
}

// clang-format off
const Damage kDamages[] = {
  {"CutInTheLog", [](std::string p) { return p.substr(0, p.size() / 2); }, "cut short"},
  {"CutInTheClosingRecord", [](std::string p) { return p.substr(0, p.find("|Q ~") + 2); },
   "cut short inside its closing record"},
  {"WrongHeader", [](std::string p) { return "!Kor-Vo!" + p.substr(8); },
   "does not start with \"!Kor-Vu!\""},
  {"Empty", [](std::string) { return std::string(); }, "does not start"},
  {"UnknownRecord", [](std::string p) { return EditRecord(p, 3, "Z9"); },
   "record 4 \"Z9\" is no record of a game log"},
  {"TileInARowBelowTheTop", [](std::string p) { return EditRecord(p, 1, "-9131X"); },
   "record 2 \"-9131X\" is no record"},
  {"HandOfCrossedCells", [](std::string p) { return EditRecord(p, FirstHand(p), "H0011"); },
   "is no record"},
  {"HandOnAnEmptyBoard", [](std::string p) { return EditRecord(p, 1, "H0001"); },
   "record 2 \"H0001\": the replay needs a new tile in column 9"},
  {"HandThatIsNoHand", [](std::string p) { return EditRecord(p, FirstHand(p), "H0000"); },
   "make no hand on the board"},
  {"VolatileAtLevelOne", [](std::string p) {
     std::string r = SplitLog(p.substr(8))[1];
     r[5] = 'b';
     return EditRecord(p, 1, r);
   }, "record 2 \"-9" },
  {"LogEndsEarly", [](std::string p) {
     // Up to the second hand.
     return p.substr(0, p.find("|H", p.find("|H") + 1) + 1) + ClosingFrom(p);
   }, "the log ends after record"},
  {"ScoreNotTheGames", [](std::string p) {
     const std::size_t at = p.find("|X");
     const std::size_t score = p.find('|', at + 1) + 1;
     return p.insert(score, "1");
   }, "the closing record says score"},
  {"ScoreNotANumber", [](std::string p) {
     const std::size_t at = p.find("|X");
     const std::size_t score = p.find('|', at + 1) + 1;
     return p.insert(score, "-");
   }, "is not a whole number"},
  {"AMillionRecords", [](std::string p) {
     std::string many = p.substr(0, p.find('|') + 1);
     many.reserve(3'100'000);
     for (int i = 0; i < 1'000'000; ++i) many += "LU|";
     return many + ClosingFrom(p);
   }, "record 2 \"LU\": the replay needs a new tile in column 9"},
};
// clang-format on

class DamagedFile : public PlayedGames, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedFile, SaysWhatIsWrong) {
  const std::string plain = GetParam().edit(Plain(Play(4)));
  std::string message;
  try {
    Replay replay(ParseBestFile(plain));
    EXPECT_EQ(replay.RunToEnd(), Replay::Status::Failed);
    message = replay.Failure();
  } catch (const BestFileError& e) {
    message = e.what();
  }
  EXPECT_NE(message.find(GetParam().message), std::string::npos) << message;
}

INSTANTIATE_TEST_SUITE_P(Replay, DamagedFile, ::testing::ValuesIn(kDamages),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(PlayedGames, FilesTheGameCannotReadAreRefused) {
  const std::filesystem::path big = m_folder.path() / "big.best";
  WriteFileSafely(big, std::string(kMaxFileSize + 1, 'a'));
  // clang-format off
  const std::pair<std::filesystem::path, const char*> cases[] = {
    {big, "cannot read big.best: File too large"},
    {m_folder.path() / "none.best", "cannot read none.best"},
  };
  // clang-format on
  for (const auto& [path, message] : cases) {
    try {
      ReadBestFile(path);
      ADD_FAILURE() << path << " was read";
    } catch (const BestFileError& e) {
      EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
    }
  }
}

TEST_F(PlayedGames, AClosingRecordOfAnotherBuildIsRead) {
  // Another build's date format and a name with Windows-1252 letters.
  const std::string plain = Plain(Play(4));
  const std::size_t at = plain.find("|X") + 1;
  const std::string foreign =
      plain.substr(0, at) + "X77|5112|15|1|Jos\xE9|90|13.12.2026|Q ~~~~~~~~~";
  const BestGame game = ParseBestFile(foreign);
  EXPECT_EQ(game.Closing.ProfileId, "77");
  EXPECT_EQ(game.Closing.Name, "Jos\u00e9");
  EXPECT_EQ(game.Closing.Date, "13.12.2026");
  EXPECT_EQ(game.Closing.GameTime, 90);
  Replay replay(game);
  EXPECT_EQ(replay.RunToEnd(), Replay::Status::Finished) << replay.Failure();
}

}  // namespace
}  // namespace korvu
