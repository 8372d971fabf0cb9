/*
 * Fuzz targets that push arbitrary bytes through the stored-data parsers and abort through
 * KORVU_CHECK whenever a stated rule fails. Each target builds a fresh World, in which a profile,
 * a hi-score list, a text store and three fixed-seed Randoms are wired into a Storage and a Game,
 * so the same input always runs the same way. Runs share nothing but the process-wide scratch
 * folder that Storage and LoadRtb write under. Most targets parse first, then write back and
 * reparse, or drive the game and menu for a few ticks to reach the code the parsed data feeds.
 */
#include "fuzz/targets.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/game.h"
#include "menu/menu.h"
#include "platform/files.h"
#include "platform/null_canvas.h"
#include "platform/num_val.h"
#include "profile/storage.h"
#include "profile/text_store.h"
#include "replay/replay.h"

namespace korvu::fuzz {

namespace {

// std::abort does not depend on NDEBUG, so the check stays in every build mode and the fuzzer
// always sees a crash.
#define KORVU_CHECK(condition)      \
  do {                              \
    if (!(condition)) std::abort(); \
  } while (0)

// The explicit size keeps every byte, including embedded 0 bytes.
std::string Text(const std::uint8_t* data, std::size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

// One scratch folder per process, removed when the process ends.
struct ScratchFolder {
  // The process id keeps parallel fuzzing processes out of each other's folders.
  std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("korvu-fuzz-" + std::to_string(::getpid()));
  ScratchFolder() { std::filesystem::create_directories(path); }
  // Removal errors go into ec and are dropped, so the destructor never throws during process exit.
  ~ScratchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};

// The function-local static creates the folder on the first call and removes it when the process
// ends.
const std::filesystem::path& Scratch() {
  static const ScratchFolder folder;
  return folder.path;
}

// Members are built in declaration order, and storage and game hold references to members above
// them, so moving them earlier would hand them unbuilt objects.
struct World {
  Profile profile;
  HiScoreList hiScores;
  CollectedReports reports;
  TextStore store;
  Random noise{5};
  Random random{6};
  Random cosmetic{7};
  Storage storage{Scratch(), profile, hiScores, reports, store, noise};
  Game game{profile, hiScores, random, cosmetic};
};

}  // namespace

// Only a list that parses is round-tripped: after counting, ranking and rebuilding its text, that
// text must parse again.
void HsList(const std::uint8_t* data, std::size_t size) {
  World w;
  w.store.RTB = Text(data, size);
  if (!w.storage.ParseHSList()) return;
  // A copy taken before CountHS, ProfileRank and BuildHSList can change the list.
  HiScoreList first = w.hiScores;
  w.hiScores.CountHS();
  w.hiScores.ProfileRank(12);
  w.storage.BuildHSList();
  KORVU_CHECK(w.storage.ParseHSList());
  // The rows up to the first one whose level reads 0 come back as they were.
  for (int i = 0; i < kHiScoreRows && FieldNumber(first.HSLevels[i]) != 0; ++i) {
    KORVU_CHECK(w.hiScores.HSNames[i] == first.HSNames[i]);
    KORVU_CHECK(w.hiScores.HSScores[i] == first.HSScores[i]);
    KORVU_CHECK(w.hiScores.HSIds[i] == first.HSIds[i]);
  }
  // Adding a score afterwards exercises insertion into whatever list the input produced.
  w.hiScores.AddHiScore(500, "Fuzz", 3, 20, 77);
}

void ProfileText(const std::uint8_t* data, std::size_t size) {
  World w;
  w.profile.ProfileName = "Fuzz.dat";
  w.storage.LoadProfileText(Text(data, size));
  w.storage.CompileHS();
  w.game.LoadGame();
  for (int tick = 0; tick < 30; ++tick)
    w.game.Timer1Tick();
  // A horizontal drag, followed by five more ticks so that whatever it triggers plays out.
  w.game.MouseDown(1, 250, 250);
  w.game.MouseMove(1250, 250);
  w.game.MouseUp(1, 1250, 250);
  for (int tick = 0; tick < 5; ++tick)
    w.game.Timer1Tick();
}

void Panes(const std::uint8_t* data, std::size_t size) {
  const std::string text = Text(data, size);
  // When there is no 0 byte, find returns npos and min turns it into text.size(), so the whole
  // input becomes the profile and no list is parsed; "abc\0xyz" splits at 3 into "abc" and "xyz".
  const std::size_t split = std::min(text.find('\0'), text.size());
  World w;
  w.profile.ProfileName = "Fuzz.dat";
  w.storage.LoadProfileText(text.substr(0, split));
  if (split < text.size()) {
    w.store.RTB = text.substr(split + 1);
    // A list that fails to parse is cleared before the panes are painted.
    if (!w.storage.ParseHSList()) w.hiScores.ClearHSList();
  }
  w.hiScores.CountHS();
  Menu menu(w.profile, w.hiScores, w.game, w.cosmetic);
  menu.Load();
  NullCanvas area;
  NullCanvas curtain;
  for (const int pane : {kTotals, kPlay, kHiScores, kAbout, kTutorial}) {
    menu.State.Pane = pane;
    menu.State.SwitchPane = pane;
    menu.Tick(area, curtain);
    for (const std::string* label : {&menu.State.Label3, &menu.State.Label4}) {
      // These digits begin the most negative 64-bit value, so no label may show a number that
      // wrapped around to it.
      KORVU_CHECK(label->find("-9223372036854") == std::string::npos);
    }
  }
  // Time totals read from the profile must never format with a minus sign.
  KORVU_CHECK(FormatTime(w.profile.TotalTime).find('-') == std::string::npos);
  KORVU_CHECK(FormatTime(w.profile.LongestGame).find('-') == std::string::npos);
  // Continue, then the game-over box over the resumed game.
  menu.State.Pane = kPlay;
  menu.Click(MenuButton::Continue);
  for (int tick = 0; tick < 3; ++tick)
    w.game.Timer1Tick();
  // Forcing game over and its message makes PaintGOBox paint over the resumed game, whatever state
  // that game reached.
  w.game.play.GameOver = 1;
  w.game.play.ShowMsg = kMsgGameOver;
  for (int tick = 0; tick < 3; ++tick)
    w.game.PaintGOBox(0);
}

void NumValText(const std::uint8_t* data, std::size_t size) {
  const std::string text = Text(data, size);
  try {
    // Any text must either read as a finite number or throw ConversionError.
    const double value = NumVal(text);
    KORVU_CHECK(std::isfinite(value));
  } catch (const ConversionError&) {
    KORVU_CHECK(text.size() >= 3);  // short texts always read their leading number
  }
}

void LoadRtb(const std::uint8_t* data, std::size_t size) {
  const std::string bytes = Text(data, size);
  const std::filesystem::path path = Scratch() / "load.dat";
  // The raw input goes to disk and is read back through the text store, and its length must
  // survive the trip.
  WriteFileSafely(path, bytes);
  TextStore store;
  store.LoadRTB(path);
  KORVU_CHECK(store.RTB.size() == bytes.size());
  // Any byte but 0 comes back through the scrambler unchanged.
  if (bytes.find('\0') == std::string::npos) KORVU_CHECK(Scramble(store.RTB, kFileKey) == bytes);
}

void ReplayFile(const std::uint8_t* data, std::size_t size) {
  std::string text = Text(data, size);
  // Input that does not begin with the plain marker is treated as scrambled and unscrambled first.
  if (!text.starts_with("!Kor-Vu!")) text = Unscramble(text, kFileKey);
  BestGame file;
  try {
    file = ParseBestFile(text);
  } catch (const BestFileError&) {
    // A file that does not parse ends the run quietly; only parsed files are replayed.
    return;
  }
  Replay replay(file);
  // Enough for any game a 16 KiB input can log, short enough for the fuzzer's pace.
  const Replay::Status status = replay.RunToEnd(50000);
  // A replay still running when the step cap is reached breaks the rule.
  KORVU_CHECK(status != Replay::Status::Running);
  // A finished replay must match the closing record, and any other ending must carry a failure
  // text.
  if (status == Replay::Status::Finished) {
    KORVU_CHECK(replay.game().play.Score == file.Closing.Score);
    KORVU_CHECK(replay.game().play.HandsMade == file.Closing.HandsMade);
    KORVU_CHECK(replay.game().play.TargetProg == file.Closing.TargetProg);
  } else {
    KORVU_CHECK(!replay.Failure().empty());
  }
  // The JSON report must be non-empty whatever the outcome.
  KORVU_CHECK(!ReplayJson(replay).empty());
}

}  // namespace korvu::fuzz
