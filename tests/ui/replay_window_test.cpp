// The replay window offscreen: a best file written by the program, watched at 8x to its end with
// its own timers, shows the file's score and leaves every file of the data folder as it was; its
// keys and controls do what they say; the Hi-Scores pane's Watch control opens it.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <map>
#include <sstream>

#include "korvu_sim/sim.h"
#include "platform/files.h"
#include "support/temp_folder.h"
#include "windows/replay_window.h"

namespace korvu::test {
namespace {

const QtPictures& Pictures() {
  static const QtPictures pictures;
  return pictures;
}

// Every file under a folder with its content and its time of change.
std::map<std::string, std::string> FolderState(const std::filesystem::path& folder) {
  std::map<std::string, std::string> state;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    const std::string name = entry.path().lexically_relative(folder).string();
    if (!entry.is_regular_file()) {
      state[name] = "folder";
      continue;
    }
    const auto changed = entry.last_write_time().time_since_epoch().count();
    state[name] = ReadWholeFile(entry.path()) + "@" + std::to_string(changed);
  }
  return state;
}

class ReplayWindowTest : public ::testing::Test {
 protected:
  // The program's own best file of a played game: profile Bob, seed 4, in a data folder.
  void SetUp() override {
    std::ostringstream out;
    sim::Sim sim(out);
    for (const std::string& line :
         {"datadir " + folder.path().string(), std::string("create Bob"), std::string("load Bob"),
          std::string("seed 4"), std::string("newgame"), std::string("autoplay"),
          std::string("menu"), std::string("close")}) {
      ASSERT_TRUE(sim.Execute(line)) << line << out.str();
    }
    path = folder.path() / "BestFiles" / "Bob.best";
    ASSERT_TRUE(std::filesystem::exists(path));
  }

  TempFolder folder;
  std::filesystem::path path;
};

TEST_F(ReplayWindowTest, PlaysAtEightTimesToTheFilesScoreAndWritesNothing) {
  const auto before = FolderState(folder.path());
  const BestGame file = ReadBestFile(path);
  ReplayWindow window(std::make_unique<Replay>(file), Pictures());
  window.SetSpeed(8);
  window.Start();
  QElapsedTimer clock;
  clock.start();
  const bool ended =
      QTest::qWaitFor([&] { return window.replay().status() != Replay::Status::Running; }, 60000);
  const double seconds = clock.elapsed() / 1000.0;
  ASSERT_TRUE(ended);
  ASSERT_EQ(window.replay().status(), Replay::Status::Finished) << window.replay().Failure();
  EXPECT_EQ(window.replay().game().play.Score, file.Closing.Score);
  // The side panel's read-out shows the final score, as in play.
  EXPECT_EQ(window.replay().game().painter().show().ScoreLabel, Commatise(file.Closing.Score));
  EXPECT_TRUE(window.windowTitle().startsWith("Kor-Vu: Replay of Bob"));
  // The pace measured against the game's own: its ticks at 50 ms each.
  const double own = window.replay().Ticks() * 0.05;
  std::cout << "replay at 8x: " << seconds << " s for " << own << " s of the game's ticks, "
            << own / seconds << "x\n";
  window.Leave();
  EXPECT_EQ(FolderState(folder.path()), before);
}

// What one tick of the replay window costs, painted as at every speed: 8x leaves it 6 ms.
TEST_F(ReplayWindowTest, TickCost) {
  ReplayWindow window(std::make_unique<Replay>(ReadBestFile(path)), Pictures());
  window.FreezeTimers();
  window.Start();
  QElapsedTimer clock;
  clock.start();
  int ticks = 0;
  for (; ticks < 2000 && window.replay().status() == Replay::Status::Running; ++ticks)
    window.Tick();
  std::cout << "replay window tick: " << clock.nsecsElapsed() / 1e6 / ticks << " ms over " << ticks
            << " ticks\n";
  EXPECT_EQ(window.replay().status(), Replay::Status::Finished);
}

TEST_F(ReplayWindowTest, KeysAndControls) {
  ReplayWindow window(std::make_unique<Replay>(ReadBestFile(path)), Pictures());
  window.Start();
  QSignalSpy left(&window, &GameWindow::Left);
  // clang-format off
  const std::pair<Qt::Key, int> speeds[] = {
    {Qt::Key_4, 4}, {Qt::Key_Minus, 2}, {Qt::Key_8, 8}, {Qt::Key_Plus, 8}, {Qt::Key_1, 1},
    {Qt::Key_Plus, 2},
  };
  // clang-format on
  for (const auto& [key, speed] : speeds) {
    QTest::keyClick(&window, key);
    EXPECT_EQ(window.Speed(), speed) << key;
  }
  const auto click = [&](ReplayWindow::Control control) {
    const QPoint at = window.ControlRect(control).center().toPoint();
    QTest::mouseClick(&window, Qt::LeftButton, {}, at);
  };
  click(ReplayWindow::Control::Speed4);
  EXPECT_EQ(window.Speed(), 4);

  // Right: on to the next hand, made at once.
  const std::int64_t hands = window.replay().game().play.HandsMade;
  QTest::keyClick(&window, Qt::Key_Right);
  EXPECT_EQ(window.replay().game().play.HandsMade, hands + 1);
  click(ReplayWindow::Control::NextHand);
  EXPECT_EQ(window.replay().game().play.HandsMade, hands + 2);

  // Space pauses: the game does not move on; again, it does.
  QTest::keyClick(&window, Qt::Key_Space);
  const GameSnapshot paused = window.replay().game().Snapshot();
  QTest::qWait(300);
  EXPECT_TRUE(window.replay().game().Snapshot() == paused);
  click(ReplayWindow::Control::Pause);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !(window.replay().game().Snapshot() == paused); }));

  // A click on the board is no hand of the player's.
  const std::string log = window.replay().game().play.BestFile;
  QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(400, 150));
  EXPECT_FALSE(window.replay().game().play.CSelStart.has_value());

  QTest::keyClick(&window, Qt::Key_Escape);
  EXPECT_EQ(left.count(), 1);
  EXPECT_FALSE(window.isVisible());
}

}  // namespace
}  // namespace korvu::test
