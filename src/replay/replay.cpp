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
  m_replay.m_logEnd = m_replay.m_game.play.BestFile.size();
  return 0;
}

std::string Replay::Book::RankWord(int) const {
  return "";
}

Replay::Replay(BestGame file)
    : m_file(std::move(file)), m_game(m_records, m_book, m_random, m_cosmetic) {
  for (std::size_t i = 0; i < m_file.Records.size(); ++i)
    (m_file.Records[i][0] == 'T' ? m_targets : m_main).push_back(i);
  m_records.ProfileName = m_file.Closing.Name + ".dat";
  m_game.SpawnSource = [this](int column, bool allowed) { return Spawn(column, allowed); };
  m_game.TargetSource = [this](int tiles) { return Target(tiles); };
  m_game.ResetGame();
  Verify();
}

std::string Replay::Where(std::size_t record) const {
  return "record " + std::to_string(record + 1) + " " + Quoted(m_file.Records[record]);
}

std::string Replay::MainRecord(std::size_t i) const {
  return i < m_main.size() ? m_file.Records[m_main[i]] : std::string();
}

void Replay::Fail(const std::string& message) {
  if (m_status != Status::Running) return;
  m_status = Status::Failed;
  m_failure = message;
}

void Replay::Verify() {
  const std::string& log = m_game.play.BestFile;
  const std::size_t end = std::min(log.size(), m_logEnd.value_or(log.size()));
  while (m_status == Status::Running) {
    const std::size_t bar = log.find('|', m_logChecked);
    if (bar == std::string::npos || bar >= end) return;
    const std::string made = log.substr(m_logChecked, bar - m_logChecked);
    m_logChecked = bar + 1;
    m_stalled = 0;
    const bool target = !made.empty() && made[0] == 'T';
    std::vector<std::size_t>& stream = target ? m_targets : m_main;
    std::size_t& next = target ? m_nextTarget : m_nextMain;
    if (next >= stream.size()) {
      Fail("after the log's last " + std::string(target ? "target" : "record") +
           ", the replay wrote " + Quoted(made));
      return;
    }
    if (m_file.Records[stream[next]] != made) {
      Fail(Where(stream[next]) + ": the replay wrote " + Quoted(made) + " there");
      return;
    }
    ++next;
  }
}

SpawnedTile Replay::Spawn(int column, bool burnsAllowed) {
  Verify();
  const SpawnedTile stand{{0, 1}, Marker::None};  // for a game that has stopped agreeing
  if (m_status != Status::Running) return stand;
  const std::string where = "a new tile in column " + std::to_string(column);
  if (m_nextMain >= m_main.size()) {
    Fail("the log has ended where the replay needs " + where);
    return stand;
  }
  const std::size_t index = m_main[m_nextMain];
  const std::string& r = m_file.Records[index];
  if (r[0] != '-' || r[1] != static_cast<char>('0' + column)) {
    Fail(Where(index) + ": the replay needs " + where + " there");
    return stand;
  }
  SpawnedTile given{{r[3] - '0', r[4] - '0'}, Marker::None};
  const bool leveled = m_game.play.Lv > 1;
  if (r[5] == 'M') {
    if (!leveled) Fail(Where(index) + ": no multiplier block enters at level 1");
    given.marker = Marker::Multiplier;
  } else if (r[5] == 'b') {
    if (!leveled || !burnsAllowed) Fail(Where(index) + ": no volatile may enter now");
    given.marker = Marker::NewVolatile;
  }
  return given;
}

std::string Replay::Target(int tiles) {
  Verify();
  const std::string stand(2 * static_cast<std::size_t>(std::max(tiles, 0)), '1');
  if (m_status != Status::Running) return stand;
  if (m_nextTarget >= m_targets.size()) {
    Fail("the log has no more targets where the replay needs a new one");
    return stand;
  }
  const std::size_t index = m_targets[m_nextTarget];
  const std::string& r = m_file.Records[index];
  const std::string codes = r.substr(1, r.size() - 19);
  if (codes.size() != stand.size()) {
    Fail(Where(index) + ": the target has " + std::to_string(codes.size() / 2) +
         " tiles where the replay's target needs " + std::to_string(tiles));
    return stand;
  }
  return codes;
}

bool Replay::Wait() {
  if (m_hurry || m_waited >= Patience) {
    m_waited = 0;
    m_hurry = false;
    return false;
  }
  ++m_waited;
  return true;
}

void Replay::BeforeTick() {
  Verify();
  if (m_status != Status::Running) return;
  Play& p = m_game.play;
  if (p.GameOver != 0 || p.AbleAction != 1) return;
  const double cell = m_game.host.VisibleBoardWidth / kCols;
  const auto centre = [cell](int i) { return (i + 0.5) * cell; };
  if (p.ShowMsg > 0) {
    if (p.ShowMsg == kMsgNoMoves) {
      Fail("after " + std::to_string(p.HandsMade) +
           " hands the board had no move left (\"No Moves!\"): a log does not keep the new "
           "board the game made then, so the replay cannot go on");
      return;
    }
    if (Wait()) return;
    m_game.MouseUp(1, centre(0), centre(0));
    return;
  }
  if (p.CheckMe != 0) return;

  // The next hand, behind the Kor-Vu record that its commit writes before it.
  std::size_t next = m_nextMain;
  if (MainRecord(next) == "*3") ++next;
  if (next >= m_main.size() || MainRecord(next)[0] != 'H') {
    if (m_nextMain >= m_main.size()) {
      Fail("the log ends after record " + std::to_string(m_file.Records.size()) +
           ", but the game is not over: the board waits for a hand");
    } else if (++m_stalled > kStallTicks) {
      Fail(Where(m_main[m_nextMain]) + ": the board waits for a hand there");
    }
    return;
  }
  const std::size_t record = m_main[next];
  const auto targetsBefore = static_cast<std::size_t>(
      std::lower_bound(m_targets.begin(), m_targets.end(), record) - m_targets.begin());
  if (m_nextTarget < targetsBefore) {
    // The target changes first: its animation writes it within a few ticks.
    if (++m_stalled > kStallTicks) {
      Fail(Where(m_targets[m_nextTarget]) + ": the board waits for a hand, not a new target");
    }
    return;
  }
  if (m_nextTarget > targetsBefore) {
    Fail(Where(record) + ": the hand came before the new target " +
         Quoted(m_file.Records[m_targets[targetsBefore]]) + ", the replay's target came first");
    return;
  }
  // A target changing now would come before the hand if the hand waited.
  const bool targetComing = p.TargetProg != m_game.show.ShownTarget;
  if (!targetComing && Wait()) return;
  m_waited = 0;
  MakeHand(record);
}

void Replay::MakeHand(std::size_t record) {
  const std::string& r = m_file.Records[record];
  const double cell = m_game.host.VisibleBoardWidth / kCols;
  const auto centre = [cell](char digit) { return (digit - '0' + 0.5) * cell; };
  m_game.MouseDown(1, centre(r[1]), centre(r[2]));
  m_game.MouseMove(centre(r[3]), centre(r[4]));
  m_game.MouseUp(1, centre(r[3]), centre(r[4]));
  m_handRecord = record;
  m_handsBefore = m_game.play.HandsMade;
}

void Replay::AfterTick() {
  Verify();
  if (m_handRecord) {
    const std::size_t record = *m_handRecord;
    m_handRecord.reset();
    if (m_status == Status::Running && m_game.play.HandsMade == m_handsBefore) {
      const std::string& r = m_file.Records[record];
      const std::string cells =
          m_game.GetHand(r[1] - '0', r[2] - '0', r[3] - '0', r[4] - '0');
      Fail(Where(record) + ": the cells " + Quoted(cells) + " make no hand on the board");
      // The selection would stay anchored on the board.
      m_game.MouseDown(2, 0, 0);
    }
  }
  if (m_status == Status::Running && m_game.play.ShowMsg == kMsgGameOver) Finish();
}

void Replay::Finish() {
  if (m_nextMain < m_main.size()) {
    Fail("the game ended before " + Where(m_main[m_nextMain]));
    return;
  }
  if (m_nextTarget < m_targets.size()) {
    Fail("the game ended before " + Where(m_targets[m_nextTarget]));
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
  if (check("score", c.Score, p.Score) && check("hands", c.HandsMade, p.HandsMade) &&
      check("target", c.TargetProg, p.TargetProg)) {
    m_status = Status::Finished;
  }
}

void Replay::Tick() {
  if (m_status != Status::Running) return;
  BeforeTick();
  if (m_status != Status::Running) return;
  m_game.Timer1Tick();
  AfterTick();
}

Replay::Status Replay::RunToEnd(std::int64_t maxTicks) {
  // A real game spends a few dozen ticks a record at most.
  if (maxTicks < 0) maxTicks = 10000 + 100 * static_cast<std::int64_t>(m_file.Records.size());
  for (std::int64_t t = 0; m_status == Status::Running; ++t) {
    if (t >= maxTicks) {
      Fail("the replay did not end within " + std::to_string(maxTicks) + " ticks");
      break;
    }
    Tick();
  }
  return m_status;
}

Milestones Replay::MilestonesSoFar() const {
  const std::string& log = m_game.play.BestFile;
  return CountMilestones(SplitLog(std::string_view(log).substr(0, m_logEnd.value_or(log.size()))));
}

std::string ReplayJson(const Replay& replay) {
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
      json += p.Grid[c][r].Code() + MarkerText(p.GridSpcl[c][r]);
    }
    json += '"';
  }
  return json + "]}";
}

}  // namespace korvu
