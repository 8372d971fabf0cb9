// korvu-sim: plays the engine from text commands, one a line, and answers on an output stream.
#pragma once

#include <iosfwd>
#include <memory>
#include <string>

#include "core/game.h"
#include "profile/profile_select.h"
#include "profile/storage.h"

namespace korvu::sim {

class Sim {
 public:
  explicit Sim(std::ostream& out);

  // Runs every line; returns false when any command failed.
  bool Run(std::istream& in);
  // Runs one line; returns false (after printing its error line) when it failed.
  bool Execute(const std::string& line);

  Game& game() { return m_game; }
  Profile& profile() { return m_profile; }
  HiScoreList& hiScores() { return m_hiScores; }

 private:
  struct Autoplay {
    std::int64_t hands = 0;
    std::int64_t ticks = 0;
  };

  std::string Dispatch(const std::string& command, const std::string& rest);
  std::string FileCommand(const std::string& command, const std::string& rest, bool& handled);
  // Selects the listed profile shown under this name.
  std::string Select(const std::string& name);
  std::string Settle(std::int64_t& ticks);
  std::string RunAutoplay(std::int64_t limit, Autoplay& result);
  void Release(int column, int row);

  std::ostream& m_out;
  Profile m_profile;
  HiScoreList m_hiScores;
  Random m_random{1};
  Random m_cosmetic{2};
  Game m_game;
  CollectedReports m_reports;
  TextStore m_store;
  Random m_noise{3};
  std::unique_ptr<Storage> m_storage;
  std::unique_ptr<ProfileSelect> m_select;
  // The answer to Load Profile's questions (a damaged profile: go on with a fresh one?).
  bool m_answerYes = false;
};

}  // namespace korvu::sim
