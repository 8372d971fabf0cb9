#include "profile/profile.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <type_traits>

#include "core/game.h"  // kTargetRows
#include "platform/random.h"
#include "profile/profile_fields.h"

namespace korvu {

IdSource ClockIdSource() {
  auto random = std::make_shared<Random>(ClockSeed());
  return [random] { return std::floor(random->Uniform() * 10'000'000.0); };
}

void ResetProfile(Profile& profile, const IdSource& randomId) {
  Profile fresh;
  fresh.ProfileName = std::move(profile.ProfileName);
  // The saved game's copies keep their stale values; only the flag and the log are cleared.
  fresh.Saved = std::move(profile.Saved);
  fresh.Saved.SGExists = false;
  fresh.Saved.SGBestFile.clear();
  fresh.ProfileId = randomId();
  profile = std::move(fresh);
}

namespace {

// A number into [lo, hi]; NaN and infinities read as 0 (or lo when 0 is out of range).
double Clamped(double v, double lo, double hi) {
  if (!std::isfinite(v)) return std::clamp(0.0, lo, hi);
  return std::clamp(v, lo, hi);
}

void ClampWhole(double& v, double lo, double hi) {
  v = std::floor(Clamped(v, lo, hi));
}

// 0 for none, otherwise at least 1 (a level, an echo multiplier).
void ClampNoneOrAtLeastOne(double& v, double hi) {
  v = Clamped(v, 0, hi);
  if (v > 0 && v < 1) v = 1;
}

// A hand as cell codes ("3142"), at most five tiles; a new level's hand is ten zeros and a
// profile without a best hand holds "0". Anything else is no hand.
void ClampHand(std::string& hand, const char* none) {
  bool valid = hand.size() <= kMaxHandText && hand.size() % 2 == 0;
  for (std::size_t i = 0; valid && i < hand.size(); i += 2) {
    valid = hand[i] >= '0' && hand[i] <= '4' && hand[i + 1] >= '0' && hand[i + 1] <= '5';
  }
  if (!valid && hand != "0") hand = none;
}

void ClampText(std::string& text, std::size_t length) {
  if (text.size() > length) text.resize(length);
}

void ClampStoredNumber(double& v, StoredRange range) {
  switch (range) {
    case StoredRange::Count:
      return ClampWhole(v, 0, kMaxCount);
    case StoredRange::Fraction:
      v = Clamped(v, 0, kMaxCount);
      return;
    case StoredRange::LevelReached:
      return ClampNoneOrAtLeastOne(v, kMaxLevel + 1);
    case StoredRange::Level:
      return ClampWhole(v, 0, kMaxLevel);
    case StoredRange::Echo:
      return ClampNoneOrAtLeastOne(v, kMaxEcho);
    case StoredRange::EchoProgress:
      return ClampWhole(v, 0, 1e9);
    case StoredRange::EchoLength:
      return ClampWhole(v, 0, 5);
    case StoredRange::Target:
      return ClampWhole(v, 0, kTargetRows);
    case StoredRange::Flag:
      return ClampWhole(v, 0, 1);
    case StoredRange::BoardScale:
      // 0 until the screen is resized; the game screen reads anything below 1 as 1.
      v = Clamped(v, 0, kMaxBoardScale);
      return;
    case StoredRange::Identity:
      return ClampWhole(v, 0, kMaxProfileId);
    default:
      return;
  }
}

void ClampStoredText(std::string& text, StoredRange range) {
  switch (range) {
    case StoredRange::BestHand:
      return ClampHand(text, "0");
    case StoredRange::LevelBestHand:
      return ClampHand(text, "");
    case StoredRange::ShortText:
      return ClampText(text, 32);
    default:
      return;
  }
}

}  // namespace

void ClampProfile(Profile& p) {
  for (const ProfileField& field : kProfileFields) {
    WithStored(p, field.member, [&](auto& value) {
      using Value = std::decay_t<decltype(value)>;
      if constexpr (std::is_same_v<Value, std::string>) {
        ClampStoredText(value, field.range);
      } else if constexpr (std::is_same_v<Value, double>) {
        ClampStoredNumber(value, field.range);
      }
    });
  }
  for (const LevelField& levels : kLevelFields) {
    for (double& v : p.*levels.member)
      ClampWhole(v, 0, kMaxCount);
  }
  // A damaged cell is an empty one, as resuming the game reads it anyway; a profile that never
  // saved a game holds empty texts.
  SavedGame& sg = p.Saved;
  for (int c = 0; c < kCols; ++c) {
    for (int r = 0; r < kRows; ++r) {
      std::string& cell = sg.SGGrid[c][r];
      if (!cell.empty() && !ParseCellCode(cell)) cell = "x";
      if (!ParseMarker(sg.SGGridSpcl[c][r])) sg.SGGridSpcl[c][r].clear();
    }
  }
}

}  // namespace korvu
