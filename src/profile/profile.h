// The active profile's variables: identity, lifetime totals, records, per-level statistics, the
// sums behind the game-over averages, the board size and the saved game. One instance per
// process, created by the program and passed by reference.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "core/player_records.h"

namespace korvu {

// A profile: the player's records, as a game adds to them, and the version of the program that
// wrote its file.
struct Profile : PlayerRecords {
  double ProfileMinor = 0;
  double ProfileRevision = 0;
};

// The ranges a stored profile value may take.
inline constexpr double kMaxCount = 9e15;  // totals, counts, sums, scores, seconds
inline constexpr double kMaxProfileId = 9'999'999;
inline constexpr double kMaxLevel = 10'000;      // far beyond any level a game reaches
inline constexpr double kMaxEcho = 1e6;          // echo multiplier
inline constexpr double kMaxBoardScale = 2;      // the game screen at twice its size
inline constexpr std::size_t kMaxHandText = 10;  // five cell codes

// Brings every stored value of the profile into its range, right after the file is read: a
// value that is no number (NaN, infinite) becomes 0, one outside its range becomes the nearest
// bound, a count or identity loses its fraction, a text gets its natural length, and a best
// hand that is not cell codes becomes "0". Clamping rather than refusing the file keeps every
// good total and record of a damaged profile (its file is the only copy of them), and the next
// save writes the repaired values, so the profile recovers.
void ClampProfile(Profile& profile);

// Draws profile identities, 0 to 9,999,999; seeded from the clock so runs differ.
using IdSource = std::function<double()>;
IdSource ClockIdSource();

// Gives every profile variable its default; ProfileName is kept.
void ResetProfile(Profile& profile, const IdSource& randomId);

}  // namespace korvu
