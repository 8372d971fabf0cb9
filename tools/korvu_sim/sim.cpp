/*
 * Runs a game from text commands, one per line, and prints results and errors as text. Sim owns
 * the game with its profile, high scores and random source, plus a storage and profile select that
 * exist only after a datadir command. Run feeds each line to Execute, which skips blanks and
 * comments, splits off the command word and hands it to Dispatch. Dispatch tries FileCommand
 * first, which reports through its handled flag whether it knew the command. Settle and
 * RunAutoplay drive timer 1 until the board accepts a move, and autoplay also picks and drags the
 * best line itself.
 */
#include "korvu_sim/sim.h"

#include <charconv>
#include <cmath>
#include <istream>
#include <ostream>
#include <sstream>
#include <vector>

#include "korvu_sim/fields.h"
#include "platform/cp1252.h"
#include "platform/files.h"
#include "platform/num_val.h"
#include "profile/game_files.h"
#include "replay/replay.h"

namespace korvu::sim {

namespace {

// Cap on timer ticks for one settle and for one wait on the game-over box, so a board that never
// comes to rest ends in an error rather than an endless loop.
constexpr std::int64_t kSettleLimit = 100000;

// Splits on any whitespace, so blank text gives no tokens and the commands that take no arguments
// can test args.empty().
std::vector<std::string> Tokens(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> out;
  std::string token;
  while (in >> token)
    out.push_back(token);
  return out;
}

// Succeeds only if the whole text is a non-negative integer: "12" passes, while "12x" stops short
// of the end, "-3" fails the sign test and "" fails to parse.
bool ParseCount(const std::string& text, std::int64_t& out) {
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && ptr == text.data() + text.size() && out >= 0;
}

// Cells as column then row, each 0 to 9.
bool ParseCells(const std::vector<std::string>& tokens, std::size_t first, std::size_t count,
                std::vector<int>& out) {
  // The token count must be exact: with first 1 and count 2, only three tokens pass.
  if (tokens.size() != first + count) return false;
  out.clear();
  for (std::size_t i = first; i < tokens.size(); ++i) {
    if (tokens[i].size() != 1 || tokens[i][0] < '0' || tokens[i][0] > '9') return false;
    out.push_back(tokens[i][0] - '0');
  }
  return true;
}

// The first word of a line and the rest after one blank (a text value keeps its own blanks).
void SplitCommand(const std::string& line, std::string& command, std::string& rest) {
  // Callers first check that the text has a non-blank character; otherwise begin would be npos and
  // substr would throw std::out_of_range.
  const auto begin = line.find_first_not_of(" \t");
  const auto end = line.find_first_of(" \t", begin);
  command = line.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
  // Only one separator is dropped, so "set Name  Bob" splits into "set" and "Name  Bob", and then
  // into "Name" and " Bob".
  rest = end == std::string::npos ? "" : line.substr(end + 1);
}

}  // namespace

Sim::Sim(std::ostream& out) : m_out(out), m_game(m_profile, m_hiScores, m_random, m_cosmetic) {
  // Before any command runs, the profile gets a name and a reset using clock-based ids, and the
  // high-score rank words are set up.
  m_profile.ProfileName = "Player.dat";
  ResetProfile(m_profile, ClockIdSource());
  m_hiScores.InitRankWords();
}

bool Sim::Run(std::istream& in) {
  bool ok = true;
  std::string line;
  while (std::getline(in, line)) {
    // Drops the carriage return of CRLF line ends, which would otherwise stick to the last token.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Execute comes first so every line still runs after a failure, and the result is false if any
    // line failed.
    ok = Execute(line) && ok;
  }
  return ok;
}

// Blank lines and lines whose first non-blank character is '#' succeed without effect. Any
// std::exception from a command becomes an "error:" line, just like a returned message.
bool Sim::Execute(const std::string& line) {
  const auto first = line.find_first_not_of(" \t");
  if (first == std::string::npos || line[first] == '#') return true;
  std::string command, rest;
  SplitCommand(line, command, rest);
  std::string error;
  try {
    error = Dispatch(command, rest);
  } catch (const std::exception& e) {
    error = e.what();
  }
  if (error.empty()) return true;
  m_out << "error: " << error << '\n';
  return false;
}

void Sim::Release(int column, int row) {
  // Each cell is a tenth of the board width. With width 400 the cell is 40, so column 3, row 0
  // gives a left release at (140, 20).
  const double cell = m_game.host.VisibleBoardWidth / 10;
  m_game.MouseUp(1, (column + 0.5) * cell, (row + 0.5) * cell);
}

// Ticks timer 1 until AbleAction is 1 or the game-over box shows, and returns the number of ticks
// through ticks. It fails at once on a stopped timer, since nothing would change.
std::string Sim::Settle(std::int64_t& ticks) {
  ticks = 0;
  while (m_game.play.AbleAction != 1 && m_game.play.ShowMsg != kMsgGameOver) {
    if (!m_game.host.Timer1Enabled) return "the game timer is not running";
    if (ticks >= kSettleLimit) return "the board did not settle within 100000 ticks";
    m_game.Timer1Tick();
    ++ticks;
  }
  return "";
}

// Repeats: settle, stop at game over, dismiss any message box, stop at the hand limit, then drag
// the best line and check that it counted. Ticks from every step add up in result.ticks.
std::string Sim::RunAutoplay(std::int64_t limit, Autoplay& result) {
  while (true) {
    std::int64_t ticks = 0;
    std::string error = Settle(ticks);
    result.ticks += ticks;
    if (!error.empty()) return error;
    if (m_game.play.ShowMsg == kMsgGameOver) return "";
    if (m_game.play.GameOver == 1) {
      // The collapse runs on until the game-over box comes up.
      for (ticks = 0; m_game.play.ShowMsg != kMsgGameOver; ++ticks) {
        if (ticks >= kSettleLimit) return "the game-over box did not come up";
        m_game.Timer1Tick();
        ++result.ticks;
      }
      return "";
    }
    if (m_game.play.ShowMsg > 0) {
      // One tick after each dismissal, as a window shows the next box before the next click.
      Release(0, 0);
      m_game.Timer1Tick();
      ++result.ticks;
      continue;
    }
    // The limit is checked only on a resting board with no box open, so "autoplay 0" still settles
    // and dismisses boxes.
    if (result.hands >= limit) return "";
    const PricedLine best = m_game.BestLine();
    // A price of 0 means no line on the board scores.
    if (best.price == 0) return "no hand on a resting board";
    const double cell = m_game.host.VisibleBoardWidth / 10;
    // A selection left anchored would take the place of the hand's own press: cancel it first.
    m_game.MouseDown(2, 0, 0);
    m_game.MouseDown(1, (best.x1 + 0.5) * cell, (best.y1 + 0.5) * cell);
    m_game.MouseMove((best.x2 + 0.5) * cell, (best.y2 + 0.5) * cell);
    Release(best.x2, best.y2);
    // The hand is counted on the tick after the release, so the count is taken before that tick.
    const std::int64_t before = m_game.play.HandsMade;
    m_game.Timer1Tick();
    ++result.ticks;
    if (m_game.play.HandsMade != before + 1) {
      return "the hand " + std::to_string(best.x1) + " " + std::to_string(best.y1) + " " +
             std::to_string(best.x2) + " " + std::to_string(best.y2) + " was not made";
    }
    ++result.hands;
  }
}

std::string Sim::Dispatch(const std::string& command, const std::string& rest) {
  const std::vector<std::string> args = Tokens(rest);
  std::vector<int> cells;
  const double cell = m_game.host.VisibleBoardWidth / 10;
  const auto centre = [cell](int i) { return (i + 0.5) * cell; };
  // Count helper: no argument gives 1, and one non-negative integer gives that number. "tick 5"
  // runs 5, "tick" runs 1, and "tick -1" or "tick 1 2" is an error.
  const auto count = [&](std::int64_t& n) -> std::string {
    n = 1;
    if (args.size() > 1 || (args.size() == 1 && !ParseCount(args[0], n))) {
      return command + " takes one optional count";
    }
    return "";
  };

  if (command == "seed") {
    std::uint64_t seed = 0;
    if (args.size() != 1) return "seed takes one number";
    const auto [ptr, ec] = std::from_chars(args[0].data(), args[0].data() + args[0].size(), seed);
    // The seed must be the whole token as an unsigned 64-bit number.
    if (ec != std::errc() || ptr != args[0].data() + args[0].size()) return "bad seed: " + args[0];
    m_random.Reseed(seed);
    return "";
  }
  if (command == "draws") {
    std::vector<double> draws;
    for (const auto& token : args) {
      double r;
      const auto [ptr, ec] = std::from_chars(token.data(), token.data() + token.size(), r);
      // The negated test also rejects NaN. Every token is checked before any is queued, so one bad
      // draw queues none.
      if (ec != std::errc() || ptr != token.data() + token.size() || !(r >= 0 && r < 1)) {
        return "a draw must be a number in [0, 1): " + token;
      }
      draws.push_back(r);
    }
    for (double r : draws)
      m_random.Queue(r);
    return "";
  }
  if (command == "new" || command == "newgame") {
    if (!args.empty()) return command + " takes no arguments";
    m_game.ResetGame();
    // Like continue, this counts a started game and shows the game screen.
    m_profile.GamesStarted += 1;
    m_game.host.ScreenVisible = true;
    return "";
  }
  if (command == "replay") {
    // A best file played again on a game of its own: this game, its profile and files stay as
    // they are.
    if (rest.empty()) return "replay takes the path of a best file";
    // The path is the raw rest of the line, so blanks inside it are kept.
    Replay replay(ReadBestFile(rest));
    if (replay.RunToEnd() != Replay::Status::Finished) return "replay: " + replay.Failure();
    m_out << ReplayJson(replay) << '\n';
    return "";
  }
  bool handled = false;
  // File commands are tried before the board and timer commands.
  std::string fileError = FileCommand(command, rest, handled);
  if (handled) return fileError;
  if (command == "board") {
    // Cells come row by row: token i goes to column i % 10, row i / 10, so token 23 lands at
    // column 3, row 2.
    if (args.size() != 100) return "board needs 100 cells, got " + std::to_string(args.size());
    Board<Tile> grid{};
    Board<Marker> marks{};
    for (int i = 0; i < 100; ++i) {
      const std::string& token = args[i];
      // A token carries a marker if it has three characters, or two starting with 'x'. Its last
      // character is then the marker code and the rest is the tile code.
      const bool marked = token.size() == 3 || (token.size() == 2 && token[0] == 'x');
      const auto tile = ParseCellCode(marked ? token.substr(0, token.size() - 1) : token);
      const auto mark = ParseMarker(marked ? token.substr(token.size() - 1) : "");
      // An empty tile may not carry a marker.
      if (!tile || !mark || (tile->Empty() && *mark != Marker::None)) {
        return "bad cell: " + token;
      }
      grid[i % 10][i / 10] = *tile;
      marks[i % 10][i / 10] = *mark;
    }
    // The board is built in locals and assigned only once all 100 cells parse, so a bad cell
    // leaves the game unchanged. Pending drops are cleared.
    m_game.play.Grid = grid;
    m_game.play.GridSpcl = marks;
    m_game.play.GridDrop = {};
    return "";
  }
  if (command == "set" || command == "profile") {
    if (rest.find_first_not_of(" \t") == std::string::npos) return command + " needs a name";
    std::string name, value;
    SplitCommand(rest, name, value);
    return command == "set" ? SetStateField(m_game, name, value)
                            : SetProfileField(m_profile, name, value);
  }
  if (command == "tick" || command == "clock") {
    std::int64_t n;
    if (auto error = count(n); !error.empty()) return error;
    // The loop always runs n times, even when the timer is stopped.
    for (std::int64_t i = 0; i < n; ++i) {
      // A stopped timer does not fire.
      if (command == "tick" && m_game.host.Timer1Enabled) m_game.Timer1Tick();
      if (command == "clock" && m_game.host.Timer2Enabled) m_game.Timer2Tick();
    }
    return "";
  }
  if (command == "timer") {
    if (args.size() != 1) return "timer takes a timer's name";
    // Timer3 fires whatever its state, while EchoTimer fires only when enabled.
    if (args[0] == "Timer3") {
      m_game.Timer3Tick();
    } else if (args[0] == "EchoTimer") {
      if (m_game.host.EchoTimerEnabled) m_game.EchoTimerTick();
    } else {
      return "unknown timer: " + args[0];
    }
    return "";
  }
  if (command == "press") {
    // L presses button 1 and R presses button 2. The button letter is checked before the two
    // cells.
    if (args.empty() || (args[0] != "L" && args[0] != "R") || !ParseCells(args, 1, 2, cells)) {
      return "press takes L or R, a column and a row";
    }
    m_game.MouseDown(args[0] == "L" ? 1 : 2, centre(cells[0]), centre(cells[1]));
    return "";
  }
  if (command == "move" || command == "release") {
    if (!ParseCells(args, 0, 2, cells)) return command + " takes a column and a row";
    if (command == "move") {
      m_game.MouseMove(centre(cells[0]), centre(cells[1]));
    } else {
      Release(cells[0], cells[1]);
    }
    return "";
  }
  if (command == "drag") {
    // A left press on the first cell, a move to the second, then a release there.
    if (!ParseCells(args, 0, 4, cells)) return "drag takes two cells";
    m_game.MouseDown(1, centre(cells[0]), centre(cells[1]));
    m_game.MouseMove(centre(cells[2]), centre(cells[3]));
    Release(cells[2], cells[3]);
    return "";
  }
  if (command == "settle") {
    if (!args.empty()) return "settle takes no arguments";
    std::int64_t ticks = 0;
    std::string error = Settle(ticks);
    // The tick count is printed only on success.
    if (error.empty()) m_out << ticks << '\n';
    return error;
  }
  if (command == "autoplay") {
    std::int64_t limit = 0;
    if (args.empty()) {
      // Without a count the hand limit is the largest int64 value, which in effect means no limit.
      limit = INT64_MAX;
    } else if (args.size() != 1 || !ParseCount(args[0], limit)) {
      return "autoplay takes one optional count of hands";
    }
    if (!m_game.host.Timer1Enabled) return "the game timer is not running";
    Autoplay result;
    std::string error = RunAutoplay(limit, result);
    if (!error.empty()) return error;
    // The totals come from the game rather than from result.hands, so hands made before this
    // command count too.
    m_out << "{\"hands\":" << m_game.play.HandsMade << ",\"score\":" << m_game.play.Score
          << ",\"level\":" << m_game.play.Lv << ",\"gameover\":" << m_game.play.GameOver
          << ",\"ticks\":" << result.ticks << "}\n";
    return "";
  }
  if (command == "state" || command == "profile?" || command == "log" || command == "gridhs" ||
      command == "hiscores") {
    if (!args.empty()) return command + " takes no arguments";
    if (command == "state") m_out << StateJson(m_game) << '\n';
    if (command == "profile?") m_out << ProfileJson(m_profile) << '\n';
    if (command == "log") m_out << m_game.play.BestFile << '\n';
    if (command == "gridhs") m_out << m_game.GetGridHS() << '\n';
    if (command == "hiscores") {
      std::string out = "[";
      // The list stops at the first row whose score is 0.
      for (int i = 0; i < kHiScoreRows && NumVal(m_hiScores.HSScores[i]) != 0; ++i) {
        if (i > 0) out += ",";
        out += "{\"rank\":" + std::to_string(i + 1) +
               ",\"name\":" + JsonString(m_hiScores.HSNames[i]) +
               ",\"score\":" + JsonNumber(NumVal(m_hiScores.HSScores[i])) +
               ",\"hands\":" + JsonNumber(NumVal(m_hiScores.HSHands[i])) +
               ",\"level\":" + JsonNumber(NumVal(m_hiScores.HSLevels[i])) +
               ",\"id\":" + JsonNumber(NumVal(m_hiScores.HSIds[i])) + "}";
      }
      m_out << out << "]\n";
    }
    return "";
  }
  if (command == "price" || command == "hand") {
    if (!ParseCells(args, 0, 4, cells)) return command + " takes two cells";
    // A line must run right or down in one row or one column. "2 5 6 5" is accepted, while "6 5 2
    // 5" (leftward) and "2 5 6 7" (diagonal) are rejected.
    if (cells[0] > cells[2] || cells[1] > cells[3] ||
        (cells[0] != cells[2] && cells[1] != cells[3])) {
      return "a line runs right or down from its first cell, in one row or one column";
    }
    if (command == "price") {
      m_out << JsonNumber(m_game.ChkGrid(cells[0], cells[1], cells[2], cells[3], true)) << '\n';
    } else {
      m_out << m_game.GetHand(cells[0], cells[1], cells[2], cells[3]) << '\n';
    }
    return "";
  }
  return "unknown command: " + command;
}

std::string Sim::Select(const std::string& name) {
  // The first file whose name, without its extension, equals name becomes the current selection.
  for (std::size_t i = 0; i < m_select->File1.size(); ++i) {
    if (RemoveExt(m_select->File1[i]) == name) {
      m_select->CSel = static_cast<int>(i);
      return "";
    }
  }
  return "no profile named " + name;
}

std::string Sim::FileCommand(const std::string& command, const std::string& rest, bool& handled) {
  // Set to false only for commands this function does not know, so Dispatch goes on looking.
  handled = true;
  if (command == "datadir") {
    // Only leading blanks are dropped from the folder path.
    const std::string path = rest.substr(std::min(rest.find_first_not_of(" \t"), rest.size()));
    if (path.empty()) return "datadir takes a folder";
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    // The error from create_directories is not checked; the is_directory test decides.
    if (!std::filesystem::is_directory(path, ec)) return "not a folder: " + path;
    // Each datadir replaces both objects. The storage must come first, because the select is built
    // on it.
    m_storage = std::make_unique<Storage>(path, m_profile, m_hiScores, m_reports, m_store, m_noise);
    m_select = std::make_unique<ProfileSelect>(*m_storage, m_profile, m_hiScores);
    m_select->Open();
    KeepGameOnDisk(m_game, *m_storage);
    return "";
  }
  if (command == "answer") {
    // Must be exactly "yes" or "no", with no blanks. The answer is kept for questions asked by a
    // later load.
    if (rest != "yes" && rest != "no") return "answer takes yes or no";
    m_answerYes = rest == "yes";
    return "";
  }
  if (command == "reports") {
    std::string out = "[";
    for (const FatalReport& report : m_reports.shown) {
      // The comma goes before every entry except the first, since out is longer than "[" once an
      // entry is added.
      out += (out.size() > 1 ? "," : "") + std::string("{\"label\":") + JsonString(report.label) +
             ",\"title\":" + JsonString(report.Title()) + ",\"text\":" + JsonString(report.Text()) +
             "}";
    }
    m_out << out << "]\n";
    return "";
  }
  if (command == "continue") {
    if (!m_profile.Saved.SGExists) return "there is no saved game to continue";
    m_game.LoadGame();
    m_profile.GamesStarted += 1;
    m_game.host.ScreenVisible = true;
    return "";
  }
  if (command == "menu") {
    if (!m_game.host.ScreenVisible) return "the game screen is not shown";
    m_game.MainMenuButton();
    return "";
  }
  if (command == "savequit" || command == "quitnosave" || command == "cancel") {
    // These three commands work only while the leave-game panel is open. The save date comes from
    // the storage clock once a data folder is set, else from local time.
    if (!m_game.host.SAQVisible) return "the leave-game panel is not open";
    if (command == "savequit") {
      m_game.SaveAndQuit(StrDate(m_storage ? m_storage->Now() : LocalNow()));
    } else if (command == "quitnosave") {
      m_game.QuitDontSave();
    } else {
      m_game.CancelLeave();
    }
    return "";
  }
  const bool files = command == "create" || command == "load" || command == "delete" ||
                     command == "profiles" || command == "saveprofile" || command == "file" ||
                     command == "close";
  if (!files) {
    handled = false;
    return "";
  }
  // Every command from here on needs the storage and select made by datadir.
  if (!m_storage) return "set the data folder first (datadir PATH)";
  const std::string name = rest;
  if (command == "create") {
    std::string box = name;
    const CreateResult result =
        CreateProfile(box, *m_select, *m_storage, m_profile, ClockIdSource());
    // Prints the message text if there is one, "ok" if a profile was created, and nothing
    // otherwise.
    if (result.message) {
      m_out << result.message->text << '\n';
    } else if (result.created) {
      m_out << "ok\n";
    }
    return "";
  }
  if (command == "load" || command == "delete") {
    // The file list is refreshed before the lookup, so profiles created since the last listing are
    // found.
    m_select->UpdFile1();
    if (auto error = Select(name); !error.empty()) return error;
    if (command == "delete") {
      // The confirmation callback always answers yes.
      m_select->DeleteProfile([](const std::string&, const std::string&) { return true; });
      return "";
    }
    const auto handoff = m_select->LoadProfile(
        [this](const std::string& title, const std::string& text) {
          m_out << "question: " << title << ": " << JsonString(text) << '\n';
          return m_answerYes;
        },
        [this](const std::string& title, const std::string& text) {
          m_out << "message: " << title << ": " << JsonString(text) << '\n';
        });
    if (!handoff) return "the profile was not loaded";
    // Prints the fields the load hands back, as a JSON object.
    m_out << "{\"Label1\":" << JsonString(handoff->Label1) << ",\"F1Prog\":" << handoff->F1Prog
          << ",\"LightName\":" << handoff->LightName << ",\"dF1Prog\":" << handoff->dF1Prog
          << ",\"SwitchPane\":" << handoff->SwitchPane << "}\n";
    return "";
  }
  if (command == "profiles") {
    m_select->UpdFile1();
    std::string out = "[";
    for (const auto& file : m_select->File1)
      out += (out.size() > 1 ? "," : "") + JsonString(RemoveExt(file));
    m_out << out << "]\n";
    return "";
  }
  if (command == "saveprofile") {
    m_storage->SaveProfile();
    return "";
  }
  if (command == "close") {
    // What the program's end does to the files: the loaded profile is free for another copy.
    m_storage->UnlockProfile();
    return "";
  }
  // file NAME: a file of the data folder, unscrambled. Only names inside the folder.
  const std::filesystem::path relative(name);
  if (name.empty() || relative.is_absolute()) return "file takes a name inside the data folder";
  // Each path component is checked, so "a/../b" is refused, as are absolute paths.
  for (const auto& part : relative) {
    if (part == "..") return "file takes a name inside the data folder";
  }
  try {
    m_store.LoadRTB(m_storage->Folder() / relative);
  } catch (const FileError& e) {
    return std::string("cannot read ") + name + ": " + e.what();
  }
  // The file text is converted from code page 1252 to UTF-8 before printing.
  m_out << Cp1252ToUtf8(m_store.RTB) << '\n';
  return "";
}

}  // namespace korvu::sim
