// korvu-sim's file commands: profiles created, listed, loaded and deleted in a data folder, the
// unscrambled files, the fatal-error reports, leaving and resuming a game; and a profile played,
// saved mid-game and resumed by a second run on the same folder with every figure kept.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "korvu_sim/sim.h"
#include "profile/reports.h"
#include "support/json.h"
#include "support/temp_folder.h"

namespace korvu::test {
namespace {

namespace fs = std::filesystem;

// One korvu-sim run: the lines it is given and what it prints.
class SimRun {
 public:
  // Runs the lines; returns what was printed. `ok` says whether every command succeeded.
  std::string operator()(const std::string& commands, bool* ok = nullptr) {
    out.str("");
    std::istringstream in(commands);
    const bool result = sim.Run(in);
    if (ok) *ok = result;
    return out.str();
  }
  // Runs lines that must all succeed.
  std::string Ok(const std::string& commands) {
    bool ok = false;
    std::string printed = (*this)(commands, &ok);
    EXPECT_TRUE(ok) << commands << "\nprinted:\n" << printed;
    return printed;
  }
  std::string Field(const std::string& query, const std::string& name) {
    return JsonField(Ok(query + "\n"), name);
  }

  std::ostringstream out;
  sim::Sim sim{out};
};

class SimFiles : public ::testing::Test {
 protected:
  // A command that fails: exactly its one error line.
  void ExpectError(SimRun& sim, const std::string& command, const std::string& error) {
    bool ok = true;
    EXPECT_EQ(sim(command + "\n", &ok), "error: " + error + "\n") << command;
    EXPECT_FALSE(ok) << command;
  }

  TempFolder temp;
  const fs::path root = temp.path();
  const fs::path data = root / "data";
  SimRun run;
};

TEST_F(SimFiles, FileCommandsNeedTheDataFolder) {
  for (const char* command :
       {"create Ann", "load Ann", "delete Ann", "profiles", "saveprofile", "file HSList.dat"}) {
    ExpectError(run, command, "set the data folder first (datadir PATH)");
  }
  ExpectError(run, "datadir", "datadir takes a folder");
  EXPECT_FALSE(fs::exists(data));
}

TEST_F(SimFiles, CreateProfilesLoadAndDelete) {
  EXPECT_EQ(run.Ok("datadir " + data.string() + "\n"), "");
  EXPECT_TRUE(fs::is_directory(data / "Profiles"));
  EXPECT_TRUE(fs::is_directory(data / "BestFiles"));
  EXPECT_EQ(run.Ok("profiles\n"), "[]\n");

  EXPECT_EQ(run.Ok("create Tiger\n"), "ok\n");
  EXPECT_EQ(run.Ok("create tiger\n"), "A Profile with that name already exists\n");
  EXPECT_EQ(run.Ok("create a/b\n"),
            "A profile name cannot contain any of these characters: / \\ < > : \" | ? *\n");
  EXPECT_EQ(run.Ok("create    \n"), "");
  EXPECT_EQ(run.Ok("create   Big Cat  \n"), "ok\n");
  EXPECT_TRUE(fs::exists(data / "Profiles" / "Big Cat.dat"));
  EXPECT_EQ(run.Ok("profiles\n"), "[\"Big Cat\",\"Tiger\"]\n");
  EXPECT_FALSE(fs::exists(data / "HSList.dat"));

  EXPECT_EQ(run.Ok("load Tiger\n"),
            "{\"Label1\":\"Tiger\",\"F1Prog\":7,\"LightName\":1,\"dF1Prog\":1,\"SwitchPane\":0}\n");
  EXPECT_EQ(run.Field("profile?", "ProfileName"), "Tiger.dat");
  ExpectError(run, "load Nobody", "no profile named Nobody");

  EXPECT_EQ(run.Ok("delete Big Cat\n"), "");
  EXPECT_FALSE(fs::exists(data / "Profiles" / "Big Cat.dat"));
  EXPECT_EQ(run.Ok("profiles\n"), "[\"Tiger\"]\n");
  ExpectError(run, "delete Big Cat", "no profile named Big Cat");

  // A profile file that appears in the folder is listed and loaded.
  fs::copy_file(data / "Profiles" / "Tiger.dat", data / "Profiles" / "Lion.dat");
  EXPECT_EQ(run.Ok("profiles\n"), "[\"Lion\",\"Tiger\"]\n");
  EXPECT_EQ(JsonField(run.Ok("load Lion\n"), "Label1"), "Lion");
  EXPECT_EQ(run.Field("profile?", "ProfileName"), "Lion.dat");
}

TEST_F(SimFiles, FileShowsThePlainTextOfAFileInsideTheFolderOnly) {
  run.Ok("datadir " + data.string() + "\ncreate Tiger\n");
  std::ofstream(root / "outside.txt") << "outside";

  const std::string profile = run.Ok("file Profiles/Tiger.dat\n");
  EXPECT_EQ(profile.rfind("Kor-Vu Profile ", 0), 0u);
  EXPECT_NE(profile.find("...File Begins>> \\2.0\\0\\0\\0\\"), std::string::npos);

  ExpectError(run, "file HSList.dat", "cannot read HSList.dat: File not found");
  for (const std::string& name : {std::string("../outside.txt"), (root / "outside.txt").string(),
                                  std::string("Profiles/../../outside.txt")}) {
    ExpectError(run, "file " + name, "file takes a name inside the data folder");
  }
  ExpectError(run, "file", "file takes a name inside the data folder");

  run.Ok("load Tiger\nsaveprofile\n");
  EXPECT_FALSE(run.Ok("file HSList.dat\n").empty());
}

TEST_F(SimFiles, ReportsListsTheFatalReportsShown) {
  run.Ok("datadir " + data.string() + "\ncreate Tiger\nload Tiger\n");
  EXPECT_EQ(run.Ok("reports\n"), "[]\n");

  fs::remove_all(data / "Profiles");
  EXPECT_EQ(run.Ok("saveprofile\n"), "");

  const std::string text =
      std::string(
          "We're sorry but there has been a fatal error in Kor-Vu. We would be very greatful if "
          "you could PrintScreen this error message and send it to ") +
      kContactAddress +
      ".\\n\\nError Path not found\\nKor-Vu\\nSaveRTB\\n\\nWe recommend closing Kor-Vu "
      "immediately. Do you want to close?";
  EXPECT_EQ(run.Ok("reports\n"),
            "[{\"label\":\"SaveRTB\",\"title\":\"Error 76\",\"text\":\"" + text + "\"}]\n");
  // The list was still written after the profile's write failed.
  EXPECT_TRUE(fs::exists(data / "HSList.dat"));
}

TEST_F(SimFiles, LeavingAndContinuingAGame) {
  run.Ok("datadir " + data.string() + "\ncreate Hero\nload Hero\n");
  ExpectError(run, "continue", "there is no saved game to continue");
  ExpectError(run, "menu", "the game screen is not shown");
  for (const char* button : {"savequit", "quitnosave", "cancel"})
    ExpectError(run, button, "the leave-game panel is not open");

  run.Ok("seed 5\nnewgame\nsettle\n");
  ExpectError(run, "savequit", "the leave-game panel is not open");
  EXPECT_EQ(run.Ok("menu\n"), "");
  EXPECT_EQ(run.Field("state", "SAQframe"), "1");
  EXPECT_EQ(run.Ok("cancel\n"), "");
  EXPECT_EQ(run.Field("state", "SAQframe"), "0");
  EXPECT_EQ(run.Field("state", "ScreenVisible"), "1");
  ExpectError(run, "cancel", "the leave-game panel is not open");

  run.Ok("menu\nquitnosave\n");
  EXPECT_EQ(run.Field("state", "ScreenVisible"), "0");
  EXPECT_EQ(run.Field("profile?", "SGExists"), "0");
  ExpectError(run, "continue", "there is no saved game to continue");

  run.Ok("newgame\nsettle\nmenu\nsavequit\n");
  EXPECT_EQ(run.Field("profile?", "SGExists"), "1");
  EXPECT_EQ(run.Field("state", "ScreenVisible"), "0");
  EXPECT_EQ(run.Field("profile?", "GamesStarted"), "2");
  EXPECT_EQ(run.Ok("continue\n"), "");
  EXPECT_EQ(run.Field("state", "ScreenVisible"), "1");
  EXPECT_EQ(run.Field("profile?", "SGExists"), "0");
  EXPECT_EQ(run.Field("profile?", "GamesStarted"), "3");
  ExpectError(run, "continue", "there is no saved game to continue");
}

// The state fields a saved game keeps.
const char* const kSavedFields[] = {
    "Grid",           "Score",         "HandsMade",  "Lv",           "NLv",      "Exp",
    "LvScore",        "LvBestScore",   "LvBestHand", "HasExcellent", "BestFile", "EchoProg",
    "EchoMultiplier", "EchoPrevScore", "TargetProg", "TString",      "GameTime",
};

TEST_F(SimFiles, ProfileSavedMidGameIsResumedByAnotherRunWithEveryFigure) {
  const std::string datadir = "datadir " + data.string() + "\n";
  run.Ok(datadir + "create Hero\nload Hero\nseed 13\nnewgame\n");
  EXPECT_EQ(JsonField(run.Ok("autoplay\n"), "gameover"), "1");
  run.Ok("menu\nnewgame\nclock 42\n");
  EXPECT_EQ(JsonField(run.Ok("autoplay 10\n"), "gameover"), "0");
  // Figures that play alone does not reach: a running echo, a later target, a fractional gauge.
  run.Ok("set TargetProg 3\nset EchoProg 2\nset EchoMultiplier 1.3\nset Exp 16.5\n");
  run.Ok("menu\nsavequit\nsaveprofile\n");
  const std::string savedState = run.Ok("state\n");
  const std::string savedProfile = run.Ok("profile?\n");
  const std::string hiScores = run.Ok("hiscores\n");
  ASSERT_EQ(hiScores.rfind("[{\"rank\":1,\"name\":\"Hero\"", 0), 0u) << hiScores;
  ASSERT_EQ(JsonField(savedProfile, "SGExists"), "1");

  // A second run on the same folder, once the first has let the profile go (as at its end).
  run.Ok("close\n");
  SimRun second;
  EXPECT_EQ(JsonField(second.Ok(datadir + "load Hero\n"), "SwitchPane"), "0");
  EXPECT_EQ(second.Ok("profile?\n"), savedProfile);
  EXPECT_EQ(second.Ok("hiscores\n"), hiScores);
  EXPECT_EQ(second.Ok("file BestFiles/Hero.best\n"), run.Ok("file BestFiles/Hero.best\n"));

  second.Ok("continue\n");
  const std::string resumed = second.Ok("state\n");
  for (const char* field : kSavedFields)
    EXPECT_EQ(JsonField(resumed, field), JsonField(savedState, field)) << field;
  EXPECT_EQ(JsonField(resumed, "GameOver"), "0");
  EXPECT_EQ(JsonField(resumed, "AbleAction"), "1");
  EXPECT_EQ(JsonField(resumed, "EchoPrevLen"), "0");
  EXPECT_EQ(JsonField(resumed, "EchoPrevHand"), "000000000");
  EXPECT_EQ(JsonField(resumed, "CoolDown"), "0");
  EXPECT_EQ(JsonField(resumed, "LvBurns"), "0");
  EXPECT_EQ(second.Field("profile?", "SGExists"), "0");

  // Both runs resume the game and play on with the same draws: the same game follows.
  run.Ok("continue\n");
  const std::string playOn = "seed 77\nautoplay 3\n";
  const std::string played = run.Ok(playOn);
  EXPECT_EQ(second.Ok(playOn), played);
  // Still running: a game over would write the best file the two runs share.
  EXPECT_EQ(JsonField(played, "gameover"), "0");
  const std::string first = run.Ok("state\n");
  const std::string later = second.Ok("state\n");
  for (const char* field : kSavedFields)
    EXPECT_EQ(JsonField(later, field), JsonField(first, field)) << field;
  EXPECT_EQ(second.Ok("profile?\n"), run.Ok("profile?\n"));
  EXPECT_EQ(second.Ok("hiscores\n"), run.Ok("hiscores\n"));

  // The resumed game is gone from the file once the profile is saved again.
  second.Ok("saveprofile\nclose\n");
  SimRun third;
  third.Ok(datadir + "load Hero\n");
  EXPECT_EQ(third.Field("profile?", "SGExists"), "0");
  ExpectError(third, "continue", "there is no saved game to continue");
}

}  // namespace
}  // namespace korvu::test
