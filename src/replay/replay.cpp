/*
 * Replays a best file's log through a full game to check that the game it records could have been
 * played. The game's new tiles and targets are taken from the log's records through its two source
 * hooks. Hands are made as mouse drags between cell centres. After each tick, Verify compares
 * every record the game has written with the file's next record, and the first difference ends the
 * run as Failed with a message. When a hand falls inside a target change, the tick it is made on
 * changes the log. ChooseDelay therefore runs trial games from a snapshot to find waits that keep
 * the log in agreement.
 */
#include "replay/replay.h"

#include <algorithm>

#include "platform/cp1252.h"

namespace korvu {

namespace {

// Ticks the board may wait at rest for a record that the game writes by itself (a level-up, a
// target changing at its animation's step) before the log is taken to disagree.
constexpr int kStallTicks = 200;

std::string Quoted(const std::string& text) {
  return "\"" + text + "\"";
}

std::string JsonText(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      static constexpr char kHex[] = "0123456789abcdef";
      out += "\\u00";
      out += kHex[(c >> 4) & 0xF];
      out += kHex[c & 0xF];
    } else {
      out += c;
    }
  }
  return out + "\"";
}

}  // namespace

int Replay::Book::AddHiScore(double, const std::string&, double, double, double) {
  // The game reaching its hi-score step marks the end of its log. logEnd is fixed at the log's
  // length then, so later writes are not compared and the sources stop reading the file. No row is
  // kept, and the rank is 0.
  m_replay.m_at.logEnd = m_replay.m_game.play.BestFile.size();
  return 0;
}

std::string Replay::Book::RankWord(int) const {
  return "";
}

Replay::Replay(BestGame file)
    : m_file(std::move(file)), m_game(m_records, m_book, m_random, m_cosmetic) {
  // The game sees a profile name shaped like a profile file's, built from the closing record's
  // name.
  m_records.ProfileName = m_file.Closing.Name + ".dat";
  m_game.SpawnSource = [this](int column, bool allowed) { return Spawn(column, allowed); };
  m_game.TargetSource = [this](int tiles) { return Target(tiles); };
}

void Replay::Start() {
  // Runs once. Tick, RunToEnd and direct calls all come through here.
  if (m_started) return;
  m_started = true;
  m_game.ResetGame();
  Verify();
}

const std::string& Replay::Record(std::size_t i) const {
  static const std::string kNone;
  // Past the last record the result is an empty string, so Where and comparisons still work there.
  return i < m_file.Records.size() ? m_file.Records[i] : kNone;
}

std::string Replay::Where(std::size_t record) const {
  return "record " + std::to_string(record + 1) + " " + Quoted(Record(record));
}

void Replay::Fail(const std::string& message) {
  // Only the first failure is kept. A later Fail after Failed or Finished changes nothing.
  if (m_at.status != Status::Running) return;
  m_at.status = Status::Failed;
  m_at.failure = message;
}

void Replay::Verify() {
  const std::string& log = m_game.play.BestFile;
  // Nothing past logEnd is compared once the game has reached its hi-score step.
  const std::size_t end = std::min(log.size(), m_at.logEnd.value_or(log.size()));
  while (m_at.status == Status::Running) {
    const std::size_t bar = log.find('|', m_at.logChecked);
    // Only complete records, ending in a bar, are checked. A partial record waits for a later
    // call, and logChecked carries the position between calls.
    if (bar == std::string::npos || bar >= end) return;
    const std::string made = log.substr(m_at.logChecked, bar - m_at.logChecked);
    m_at.logChecked = bar + 1;
    // Any record written resets the stall count that BeforeTick keeps.
    m_at.stalled = 0;
    if (m_at.next >= m_file.Records.size()) {
      Fail("after the log's last record, the replay wrote " + Quoted(made));
      return;
    }
    if (Record(m_at.next) != made) {
      Fail(Where(m_at.next) + ": the replay wrote " + Quoted(made) + " there");
      return;
    }
    ++m_at.next;
  }
}

SpawnedTile Replay::Spawn(int column, bool burnsAllowed) {
  Verify();
  // For a game that has stopped agreeing, or is over: the file ends where the game ended.
  const SpawnedTile stand{{0, 1}, Marker::None};
  if (m_at.status != Status::Running || m_at.logEnd) return stand;
  const std::string where = "a new tile in column " + std::to_string(column);
  if (m_at.next >= m_file.Records.size()) {
    Fail("the log has ended where the replay needs " + where);
    return stand;
  }
  const std::string& r = Record(m_at.next);
  // r has passed IsRecord as a '-' record: r[1] is the column, r[3] and r[4] the tile's cell code,
  // and r[5] the marker.
  if (r[0] != '-' || r[1] != static_cast<char>('0' + column)) {
    Fail(Where(m_at.next) + ": the replay needs " + where + " there");
    return stand;
  }
  // For example, "-2031X" asked for in column 2 gives tile {3, 1} with no marker.
  SpawnedTile given{{r[3] - '0', r[4] - '0'}, Marker::None};
  const bool leveled = m_game.play.Lv > 1;
  if (r[5] == 'M') {
    // After these Fail calls the tile is still returned with its marker, so the current tick
    // completes before the run stops.
    if (!leveled) Fail(Where(m_at.next) + ": no multiplier block enters at level 1");
    given.marker = Marker::Multiplier;
  } else if (r[5] == 'b') {
    if (!leveled || !burnsAllowed) Fail(Where(m_at.next) + ": no volatile may enter now");
    given.marker = Marker::NewVolatile;
  }
  return given;
}

std::string Replay::Target(int tiles) {
  Verify();
  // The value returned when the log cannot give a target: two '1' characters per tile, so 3 tiles
  // give "111111".
  const std::string stand(2 * static_cast<std::size_t>(std::max(tiles, 0)), '1');
  if (m_at.status != Status::Running || m_at.logEnd) return stand;
  const std::string& r = Record(m_at.next);
  if (r.empty() || r[0] != 'T') {
    Fail(m_at.next >= m_file.Records.size()
             ? "the log has ended where the replay sets a new target"
             : Where(m_at.next) + ": the replay sets a new target there");
    return stand;
  }
  // The record's size minus 19 takes off one for the T and 18 for the filler. For example, "T3142"
  // plus the filler gives "3142".
  const std::string codes = r.substr(1, r.size() - 19);
  // A target of another length than the game asks for fails, rather than handing the game the
  // wrong number of tiles.
  if (codes.size() != stand.size()) {
    Fail(Where(m_at.next) + ": the target has " + std::to_string(codes.size() / 2) +
         " tiles where the replay's target needs " + std::to_string(tiles));
    return stand;
  }
  return codes;
}

bool Replay::Wait() {
  // Pauses one tick per call until Patience is reached, then lets the action through and resets.
  // In a trial, or when hurry is set, it never pauses.
  if (m_trying || m_at.hurry || m_at.waited >= Patience) {
    m_at.waited = 0;
    m_at.hurry = false;
    return false;
  }
  ++m_at.waited;
  return true;
}

void Replay::BeforeTick() {
  Verify();
  if (m_at.status != Status::Running) return;
  Play& p = m_game.play;
  // Actions are taken only while the game is not over and accepts input.
  if (p.GameOver != 0 || p.AbleAction != 1) return;
  const bool box = p.ShowMsg > 0;
  // Without a message box, nothing is done while CheckMe is nonzero.
  if (!box && p.CheckMe != 0) return;
  // The next hand, behind the Kor-Vu record that its commit writes before it.
  std::size_t next = m_at.next;
  if (Record(next) == "*3") ++next;
  const bool handDue = !box && Record(next).starts_with("H");
  // A hand tried ahead is judged once its target change, and any it runs into, is over: a
  // second target hand inside a change sets no target of its own.
  const bool changing = p.TargetProg != m_game.painter().show().ShownTarget;
  // In a trial, the first settled point after a hand records how many hands the trial had made. A
  // later settled point with more hands means the hand after the change has been reached, and the
  // trial ends there.
  if (m_trying && m_triedHand && (box || handDue) && !changing) {
    if (!m_settledAt) {
      m_settledAt = m_trialHands;
    } else if (m_trialHands > *m_settledAt) {
      m_reachedAction = true;
      return;
    }
  }
  if (box) {
    if (p.ShowMsg == kMsgNoMoves) {
      Fail("after " + std::to_string(p.HandsMade) +
           " hands the board had no move left (\"No Moves!\"): a log does not keep the new "
           "board the game made then, so the replay cannot go on");
      return;
    }
    if (Wait()) return;
    // A message box is dismissed with a click at the centre of the top-left cell.
    const double cell = m_game.host.VisibleBoardWidth / kCols;
    m_game.MouseUp(1, cell / 2, cell / 2);
    return;
  }
  if (!handDue) {
    // A level-up or a target change the game writes by itself within a few ticks.
    if (m_at.next >= m_file.Records.size()) {
      Fail("the log ends after record " + std::to_string(m_file.Records.size()) +
           ", but the game is not over: the board waits for a hand");
    } else if (++m_at.stalled > kStallTicks) {
      Fail(Where(m_at.next) + ": the board waits for a hand there");
    }
    return;
  }
  if (changing) {
    // Inside a change the hand waits a chosen delay. Outside a trial it comes from ChooseDelay,
    // inside one from the trial's next value. A trial that runs out of values stops with
    // m_needDelay, so SearchDelays can extend it.
    if (!m_at.delay) {
      if (!m_trying) {
        m_at.delay = ChooseDelay();
      } else if (m_trialUsed < m_trial.size()) {
        m_at.delay = m_trial[m_trialUsed++];
        // The changes are over only after the last hand made inside them.
        m_settledAt.reset();
      } else {
        m_needDelay = true;
        return;
      }
    }
    // Each tick short of the delay only counts up. The hand is made on the tick waited reaches it.
    if (m_at.waited < *m_at.delay) {
      ++m_at.waited;
      return;
    }
  } else if (Wait()) {
    return;
  }
  // The pacing state is cleared before the hand, so the next hand starts counting from zero.
  m_at.waited = 0;
  m_at.delay.reset();
  m_at.hurry = false;
  MakeHand(next);
}

namespace {
// Long enough for any change to end: 20 steps.
constexpr int kLongestDelay = 22;
// Game ticks one search may run before it settles for what it has: a log that no choice of
// delays replays stops at its disagreement all the same, and a hostile one cannot hold the
// window up for long. The longest search of the 200-seed target games runs 10 trials of at most
// 1000 ticks.
constexpr int kTickBudget = 60000;
}  // namespace

// Runs one trial from the saved state with the delays in m_trial, for at most 1000 ticks and
// within the shared budget. It then restores play, display, host, progress and the cosmetic random
// state, so the trial leaves no trace. Success needs no disagreement, no further delay wanted and
// a budget that did not run out first.
bool Replay::TryDelays(const GameSnapshot& saved, const Progress& at, const Random& cosmetic,
                       int& budget) {
  m_trialUsed = 0;
  m_needDelay = false;
  m_triedHand = false;
  m_reachedAction = false;
  m_trialHands = 0;
  m_settledAt.reset();
  for (int t = 0;
       t < 1000 && budget > 0 && m_at.status == Status::Running && !m_reachedAction && !m_needDelay;
       ++t, --budget)
    Tick();
  // A trial stopped by the budget is no success, even though it never disagreed.
  const bool cutShort = budget <= 0 && m_at.status == Status::Running && !m_reachedAction;
  const bool agrees = m_at.status != Status::Failed;
  m_game.play = saved.play;
  m_game.painter().show() = saved.show;
  m_game.host = saved.host;
  m_at = at;
  m_cosmetic = cosmetic;
  return agrees && !m_needDelay && !cutShort;
}

// Depth-first over delays 0 to 22 for each hand inside a change. On success, m_trial holds the
// whole sequence. For example, if delay 0 fails and delay 1 reaches a second hand needing a delay,
// the search tries [1, 0], then [1, 1], and so on, before moving on to delay 2.
bool Replay::SearchDelays(const GameSnapshot& saved, const Progress& at, const Random& cosmetic,
                          int& budget) {
  for (int delay = 0; delay <= kLongestDelay && budget > 0; ++delay) {
    m_trial.push_back(delay);
    if (TryDelays(saved, at, cosmetic, budget)) return true;
    // A further hand inside a change, reached in agreement: its delay is searched in turn.
    if (m_needDelay && SearchDelays(saved, at, cosmetic, budget)) return true;
    m_trial.pop_back();
  }
  return false;
}

// Hands out the delays planned by the last search first. Otherwise it snapshots the game and
// detaches its canvases so trials draw nothing. It then searches, restores, and keeps the sequence
// found as the new plan. A search that finds none leaves the plan empty and gives delay 0.
int Replay::ChooseDelay() {
  if (m_plannedUsed < m_planned.size()) return m_planned[m_plannedUsed++];
  const GameSnapshot saved = m_game.Snapshot();
  const Progress at = m_at;
  const Random cosmetic = m_cosmetic;
  const GameCanvases canvases = m_game.painter().Given();
  m_game.SetCanvases({});
  m_trying = true;
  m_trial.clear();
  int budget = kTickBudget;
  const bool found = SearchDelays(saved, at, cosmetic, budget);
  m_trying = false;
  m_triedHand = false;
  m_reachedAction = false;
  m_needDelay = false;
  m_game.SetCanvases(canvases);
  m_planned = found ? m_trial : std::vector<int>{};
  m_plannedUsed = 0;
  m_trial.clear();
  return m_plannedUsed < m_planned.size() ? m_planned[m_plannedUsed++] : 0;
}

void Replay::MakeHand(std::size_t record) {
  const std::string& r = Record(record);
  const double cell = m_game.host.VisibleBoardWidth / kCols;
  // For example, with cell = 100, "H0004" presses at (50, 50) and releases at (50, 450).
  const auto centre = [cell](char digit) { return (digit - '0' + 0.5) * cell; };
  m_game.MouseDown(1, centre(r[1]), centre(r[2]));
  m_game.MouseMove(centre(r[3]), centre(r[4]));
  m_game.MouseUp(1, centre(r[3]), centre(r[4]));
  // The record and the hand count before it are kept, so AfterTick can tell whether the drag made
  // a hand.
  m_at.handRecord = record;
  m_at.handsBefore = m_game.play.HandsMade;
  m_triedHand = true;
  ++m_trialHands;
}

void Replay::AfterTick() {
  // Trial ticks are not counted in m_ticks.
  if (!m_trying) ++m_ticks;
  Verify();
  if (m_at.handRecord) {
    const std::size_t record = *m_at.handRecord;
    m_at.handRecord.reset();
    // An unchanged HandsMade after the tick means the game refused the cells.
    if (m_at.status == Status::Running && m_game.play.HandsMade == m_at.handsBefore) {
      const std::string& r = Record(record);
      const std::string cells = m_game.GetHand(r[1] - '0', r[2] - '0', r[3] - '0', r[4] - '0');
      Fail(Where(record) + ": the cells " + Quoted(cells) + " make no hand on the board");
      // The selection would stay anchored on the board.
      m_game.MouseDown(2, 0, 0);
    }
  }
  // The game-over message is the point where the closing record is compared.
  if (m_at.status == Status::Running && m_game.play.ShowMsg == kMsgGameOver) Finish();
}

void Replay::Finish() {
  // Records left unread when the game ends are a failure.
  if (m_at.next < m_file.Records.size()) {
    Fail("the game ended before " + Where(m_at.next));
    return;
  }
  const ClosingRecord& c = m_file.Closing;
  const Play& p = m_game.play;
  const auto check = [this](const char* what, std::int64_t said, std::int64_t made) {
    if (said == made) return true;
    Fail(std::string("the closing record says ") + what + " " + std::to_string(said) +
         ", the replay ended with " + std::to_string(made));
    return false;
  };
  // Score, hands and target are checked in that order. The && stops at the first mismatch, so only
  // that one is reported.
  if (check("score", c.Score, p.Score) && check("hands", c.HandsMade, p.HandsMade) &&
      check("target", c.TargetProg, p.TargetProg)) {
    m_at.status = Status::Finished;
  }
}

void Replay::Tick() {
  // The first Tick only starts the game. After that, each tick acts, advances the game's timer
  // once and verifies.
  if (!m_started) {
    Start();
    return;
  }
  if (m_at.status != Status::Running) return;
  BeforeTick();
  // A trial that has reached its action, or needs another delay, stops before the timer runs.
  if (m_at.status != Status::Running || m_reachedAction || m_needDelay) return;
  m_game.Timer1Tick();
  AfterTick();
}

Replay::Status Replay::RunToEnd(std::int64_t maxTicks) {
  Start();
  // A real game spends a few dozen ticks a record at most.
  if (maxTicks < 0) maxTicks = 10000 + 100 * static_cast<std::int64_t>(m_file.Records.size());
  for (std::int64_t t = 0; m_at.status == Status::Running; ++t) {
    if (t >= maxTicks) {
      Fail("the replay did not end within " + std::to_string(maxTicks) + " ticks");
      break;
    }
    Tick();
  }
  return m_at.status;
}

Milestones Replay::MilestonesSoFar() const {
  const std::string& log = m_game.play.BestFile;
  // Counts only up to logEnd, so records written after the hi-score step are left out.
  return CountMilestones(
      SplitLog(std::string_view(log).substr(0, m_at.logEnd.value_or(log.size()))));
}

std::string ReplayJson(const Replay& replay) {
  // A failed replay reports only its error. Otherwise the JSON holds status, totals, milestones
  // and one string per board row.
  if (replay.status() == Replay::Status::Failed) {
    return "{\"replay\":\"failed\",\"error\":" + JsonText(replay.Failure()) + "}";
  }
  const Play& p = replay.game().play;
  const Milestones m = replay.MilestonesSoFar();
  std::string json = "{\"replay\":";
  json += replay.status() == Replay::Status::Finished ? "\"finished\"" : "\"running\"";
  json += ",\"score\":" + std::to_string(p.Score) + ",\"hands\":" + std::to_string(p.HandsMade) +
          ",\"level\":" + std::to_string(p.Lv) + ",\"target\":" + std::to_string(p.TargetProg) +
          ",\"milestones\":{\"levelups\":" + std::to_string(m.LevelUps) +
          ",\"greatmoves\":" + std::to_string(m.GreatMoves) +
          ",\"excellents\":" + std::to_string(m.Excellents) +
          ",\"korvus\":" + std::to_string(m.KorVus) +
          ",\"perfectstarts\":" + std::to_string(m.PerfectStarts) +
          ",\"pairkings\":" + std::to_string(m.PairKings) +
          ",\"targets\":" + std::to_string(m.Targets) + "},\"board\":[";
  for (int r = 0; r < kRows; ++r) {
    json += r == 0 ? "\"" : ",\"";
    for (int c = 0; c < kCols; ++c) {
      if (c > 0) json += ' ';
      // Grid is indexed by column, then row. Each cell is its code followed by its marker text,
      // and the cells in a row are separated by spaces.
      json += p.Grid[c][r].Code() + MarkerText(p.GridSpcl[c][r]);
    }
    json += '"';
  }
  return json + "]}";
}

}  // namespace korvu
