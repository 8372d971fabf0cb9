// The profile file's field table: where each stored variable sits in the file, how it is read,
// the range it is brought into after reading, and its name. Writing, reading and clamping a
// profile, the headless driver's `profile?` and `set`, and the round-trip test all walk these
// tables, so a stored variable is named in one place.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "profile/profile.h"

namespace korvu {

// The variable a field holds: one of the profile's own or one of its saved game's.
using StoredMember = std::variant<double Profile::*, std::string Profile::*, double SavedGame::*,
                                  std::string SavedGame::*, bool SavedGame::*>;

// The range a value read from a file is brought into (see ClampProfile).
enum class StoredRange {
  Count,          // whole, 0 to kMaxCount: totals, sums, scores, seconds, versions
  Fraction,       // 0 to kMaxCount: the sum of levels with their gauges' fractions, experience
  LevelReached,   // 0 for none, else 1 to kMaxLevel + 1, with the gauge's fraction
  Level,          // whole, 0 to kMaxLevel
  Echo,           // 0 for none, else 1 to kMaxEcho
  EchoProgress,   // whole, 0 to 1e9
  EchoLength,     // whole, 0 to 5: the previous hand's length
  Target,         // whole, 0 to the target's rows
  Flag,           // whole, 0 or 1
  BoardScale,     // 0 to kMaxBoardScale
  Identity,       // whole, 0 to kMaxProfileId
  BestHand,       // cell codes, "0" when there is none
  LevelBestHand,  // cell codes, empty when there is none
  ShortText,      // at most 32 characters: a date, a target's codes
  AnyText,        // the best-game log, bounded by the file's size limit
  None,           // a flag read as "is it 1"
};

// How a field is read: leniently (a text that is no number reads as 0) or strictly (it stops
// the reading of the file there, with the DECompileHS report).
enum class StoredRead { Lenient, Strict };

// What is written: the variable, or the version of the program that writes the file.
enum class StoredWrite { Member, ProgramMinor, ProgramRevision };

struct ProfileField {
  int index;  // the field's number in the file, counted from 0 after the header
  std::string_view name;
  StoredMember member;
  StoredRange range;
  StoredRead read = StoredRead::Lenient;
  StoredWrite write = StoredWrite::Member;
};

// Fields 0 to 3 hold the writing program's version and three zeros; 110 to 309 the saved grid;
// 310 to 368 and 387 to 400 are written empty.
// clang-format off
inline constexpr ProfileField kProfileFields[] = {
    {4,   "LargestEcho",        &Profile::LargestEcho,          StoredRange::Echo},
    {5,   "BestHand",           &Profile::BestHand,             StoredRange::BestHand},
    {6,   "MostHands",          &Profile::MostHands,            StoredRange::Count},
    {7,   "BestHandScore",      &Profile::BestHandScore,        StoredRange::Count},
    {8,   "HighestLevel",       &Profile::HighestLevel,         StoredRange::LevelReached},
    {9,   "BestScore",          &Profile::BestScore,            StoredRange::Count},
    {10,  "HighestTarget",      &Profile::HighestTarget,        StoredRange::Target},
    {11,  "LongestGame",        &Profile::LongestGame,          StoredRange::Count},
    {12,  "TotalEchoUps",       &Profile::TotalEchoUps,         StoredRange::Count},
    {13,  "TotalExcellents",    &Profile::TotalExcellents,      StoredRange::Count},
    {14,  "GamesFinished",      &Profile::GamesFinished,        StoredRange::Count},
    {15,  "TotalGreatMoves",    &Profile::TotalGreatMoves,      StoredRange::Count},
    {16,  "SumHands",           &Profile::SumHands,             StoredRange::Count},
    {17,  "SumLevels",          &Profile::SumLevels,            StoredRange::Fraction},
    {18,  "SumScores",          &Profile::SumScores,            StoredRange::Count},
    {19,  "SumTargets",         &Profile::SumTargets,           StoredRange::Count},
    {20,  "GamesStarted",       &Profile::GamesStarted,         StoredRange::Count},
    {21,  "TotalHands",         &Profile::TotalHands,           StoredRange::Count},
    {22,  "TotalLevelUps",      &Profile::TotalLevelUps,        StoredRange::Count},
    {23,  "TotalPerfectStarts", &Profile::TotalPerfectStarts,   StoredRange::Count},
    {24,  "TotalPoints",        &Profile::TotalPoints,          StoredRange::Count},
    {25,  "TotalTargets2",      &Profile::TotalTargets2,        StoredRange::Count},
    {26,  "TotalTargets3",      &Profile::TotalTargets3,        StoredRange::Count},
    {27,  "TotalTargets4",      &Profile::TotalTargets4,        StoredRange::Count},
    {28,  "TotalTargets5",      &Profile::TotalTargets5,        StoredRange::Count},
    {29,  "TotalKorVus",        &Profile::TotalKorVus,          StoredRange::Count},
    {30,  "TotalTime",          &Profile::TotalTime,            StoredRange::Count},
    {106, "BoardScale",         &Profile::BoardScale,           StoredRange::BoardScale, StoredRead::Strict},
    {107, "ProfileId",          &Profile::ProfileId,            StoredRange::Identity,   StoredRead::Strict},
    {108, "ProfileMinor",       &Profile::ProfileMinor,         StoredRange::Count,      StoredRead::Strict, StoredWrite::ProgramMinor},
    {109, "ProfileRevision",    &Profile::ProfileRevision,      StoredRange::Count,      StoredRead::Strict, StoredWrite::ProgramRevision},
    {369, "SGEchoMultiplier",   &SavedGame::SGEchoMultiplier,   StoredRange::Echo},
    {370, "SGEchoPrevScore",    &SavedGame::SGEchoPrevScore,    StoredRange::EchoLength},
    {371, "SGEchoProg",         &SavedGame::SGEchoProg,         StoredRange::EchoProgress},
    {372, "SGExp",              &SavedGame::SGExp,              StoredRange::Fraction},
    {373, "SGGameTime",         &SavedGame::SGGameTime,         StoredRange::Count},
    {374, "SGHandsMade",        &SavedGame::SGHandsMade,        StoredRange::Count},
    {375, "SGHasExcellent",     &SavedGame::SGHasExcellent,     StoredRange::Flag},
    {376, "SGExists",           &SavedGame::SGExists,           StoredRange::None,       StoredRead::Strict},
    {377, "SGLv",               &SavedGame::SGLv,               StoredRange::Level},
    {378, "SGLvBestHand",       &SavedGame::SGLvBestHand,       StoredRange::LevelBestHand},
    {379, "SGLvBestScore",      &SavedGame::SGLvBestScore,      StoredRange::Count},
    {380, "SGLvScore",          &SavedGame::SGLvScore,          StoredRange::Count},
    {381, "SGNLv",              &SavedGame::SGNLv,              StoredRange::Count},
    {382, "SGScore",            &SavedGame::SGScore,            StoredRange::Count},
    {383, "SGDate",             &SavedGame::SGDate,             StoredRange::ShortText},
    {384, "SGTString",          &SavedGame::SGTString,          StoredRange::ShortText},
    {385, "SGTargetProg",       &SavedGame::SGTargetProg,       StoredRange::Target},
    {386, "SGBestFile",         &SavedGame::SGBestFile,         StoredRange::AnyText},
};
// clang-format on

// The per-level statistics: 25 fields each from `first`, level 1 first (the 26th slot, for
// levels past 25, is not stored).
struct LevelField {
  int first;
  std::string_view name;
  std::array<double, kLevelSlots> Profile::*member;
};
inline constexpr int kStoredLevels = 25;
inline constexpr LevelField kLevelFields[] = {
    {31, "LvCounts", &Profile::LvCounts},
    {56, "LvRecords", &Profile::LvRecords},
    {81, "LvTotals", &Profile::LvTotals},
};

// The saved grid: cell j (column j / 10, row j % 10) at 110 + 2j, its marker at 111 + 2j.
inline constexpr int kSavedGridFirst = 110;
inline constexpr int SavedCellField(int col, int row) {
  return kSavedGridFirst + 2 * (col * kRows + row);
}

// The reader walks the fields in the file's order and takes the level statistics and the grid
// between them: the table is in that order, and no two stored things share a field.
constexpr bool FieldsInFileOrder() {
  int last = 3;
  for (const ProfileField& field : kProfileFields) {
    if (field.index <= last) return false;
    const bool inLevels =
        field.index >= kLevelFields[0].first && field.index < kLevelFields[2].first + kStoredLevels;
    const bool inGrid = field.index >= kSavedGridFirst && field.index <= SavedCellField(9, 9) + 1;
    if (inLevels || inGrid || field.index >= 401) return false;
    last = field.index;
  }
  for (int i = 0; i + 1 < 3; ++i) {
    if (kLevelFields[i].first + kStoredLevels != kLevelFields[i + 1].first) return false;
  }
  return kLevelFields[2].first + kStoredLevels <= kSavedGridFirst;
}
static_assert(FieldsInFileOrder());

template <typename>
struct MemberClass;
template <typename T, typename C>
struct MemberClass<T C::*> {
  using type = C;
};

// Calls f with the variable a field holds, in `profile` (a Profile or a const Profile).
template <typename P, typename F>
decltype(auto) WithStored(P& profile, const StoredMember& member, F&& f) {
  return std::visit(
      [&](auto m) -> decltype(auto) {
        using Class = typename MemberClass<decltype(m)>::type;
        if constexpr (std::is_same_v<Class, SavedGame>) {
          return f(profile.Saved.*m);
        } else {
          return f(profile.*m);
        }
      },
      member);
}

}  // namespace korvu
