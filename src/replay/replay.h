// A best game played again: a real Game, with a profile and a hi-score list of its own that no
// file ever sees, takes its tiles from the log (each "-" record for the next tile to enter, each
// "T" record for the next target) and makes each logged hand through the board's mouse events as
// soon as the board takes it, dismissing boxes as a player would. Every record the replayed game
// writes must be the log's own; at the first that is not, the replay stops and says where. No
// part of a replay writes a file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/game.h"
#include "replay/best_file.h"

namespace korvu {

class Replay {
 public:
  enum class Status { Running, Finished, Failed };

  explicit Replay(BestGame file);
  Replay(const Replay&) = delete;
  Replay& operator=(const Replay&) = delete;

  Game& game() { return m_game; }
  const Game& game() const { return m_game; }
  const BestGame& file() const { return m_file; }
  Status status() const { return m_at.status; }
  // Why the replay stopped early: the record, what the log holds and what the game did.
  const std::string& Failure() const { return m_at.failure; }

  // Ticks the board stays at rest before a hand or a box's dismissal, as a player looks before
  // acting; 0 acts in the first tick the board allows. Waiting never changes the game, except
  // that a hand the log makes before a target change is never held back past it.
  int Patience = 0;

  // Starts the game, its first tick included, on the canvases the game has then; the first Tick
  // starts it when this has not.
  void Start();
  // One game tick with the player's action due before it, then the log's check.
  void Tick();
  // The two halves of Tick, for a window that runs the game tick itself.
  void BeforeTick();
  void AfterTick();
  // Skips the waiting before the next hand or box: the next BeforeTick acts if it can.
  void Hurry() { m_at.hurry = true; }
  // Ticks until the replay ends; a replay that has not ended within maxTicks fails.
  Status RunToEnd(std::int64_t maxTicks = -1);

  // The game ticks the replay has run (trials ahead not counted): times 50 ms, the time the game
  // took in play less the player's pauses.
  std::int64_t Ticks() const { return m_ticks; }
  // What the replayed game's log has recorded so far (the closing state, once finished).
  Milestones MilestonesSoFar() const;

 private:
  class Book final : public HiScoreBook {
   public:
    explicit Book(Replay& replay) : m_replay(replay) {}
    int AddHiScore(double, const std::string&, double, double, double) override;
    std::string RankWord(int rank) const override;

   private:
    Replay& m_replay;
  };

  // Where the replay stands in the log: all of it is kept aside and put back while hands are
  // tried out ahead.
  struct Progress {
    std::size_t next = 0;        // the log's next record, the one the game must write next
    std::size_t logChecked = 0;  // characters of the game's log checked
    // The log's length when the game entered the hi-score list: the moment the best file was
    // written, after which the game's records are not the file's.
    std::optional<std::size_t> logEnd;
    Status status = Status::Running;
    std::string failure;
    int waited = 0;
    int stalled = 0;
    bool hurry = false;
    std::optional<int> delay;  // ticks to hold the next hand, chosen by trying them
    std::optional<std::size_t> handRecord;
    std::int64_t handsBefore = 0;
  };

  void Fail(const std::string& message);
  // Checks the records the game has written since the last check against the log.
  void Verify();
  SpawnedTile Spawn(int column, bool burnsAllowed);
  std::string Target(int tiles);
  bool Wait();
  void MakeHand(std::size_t record);
  // While a target changes, the tick a hand is made in decides where the new target falls among
  // the records, and whether a second target hand in the change sets a target of its own. The
  // delays of the hands made inside changes are searched together, depth first: a choice stands
  // once the game has written what the log holds until no change is running after the last hand
  // made inside one, and then the next hand has been made and the board is at rest for the action
  // after it. Returns the delay for the hand at hand; the ones after it wait in m_planned.
  int ChooseDelay();
  // One trial from the saved state with the delays in m_trial: true when it reached the next
  // action in agreement with the log, false when it disagreed; asks for one more delay (sets
  // m_needDelay) when a further hand inside a change comes before that.
  bool TryDelays(const GameSnapshot& saved, const Progress& at, const Random& cosmetic,
                 int& budget);
  bool SearchDelays(const GameSnapshot& saved, const Progress& at, const Random& cosmetic,
                    int& budget);
  void Finish();
  std::string Where(std::size_t record) const;
  const std::string& Record(std::size_t i) const;

  BestGame m_file;
  Progress m_at;
  // Trying hands ahead: the game stops at the next action the player would take.
  bool m_started = false;
  std::int64_t m_ticks = 0;
  bool m_trying = false;
  bool m_triedHand = false;
  // Hands a trial has made, and how many it had made when its changes were first over.
  int m_trialHands = 0;
  std::optional<int> m_settledAt;
  bool m_reachedAction = false;
  // The delays a trial gives the hands it makes inside changes, in order, and how many it used.
  std::vector<int> m_trial;
  std::size_t m_trialUsed = 0;
  bool m_needDelay = false;
  // Delays found by the last search for the hands after the one it was run for.
  std::vector<int> m_planned;
  std::size_t m_plannedUsed = 0;

  PlayerRecords m_records;
  Book m_book{*this};
  Random m_random{0};
  Random m_cosmetic{7};
  Game m_game;
};

// The replay's outcome as korvu-sim prints it: {"replay":"finished", score, hands, level,
// target, the milestone counts and the last board (rows top first, cell codes with markers)} or
// {"replay":"failed","error":...}.
std::string ReplayJson(const Replay& replay);

}  // namespace korvu
