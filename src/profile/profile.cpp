#include "profile/profile.h"

#include <cmath>
#include <memory>

#include "platform/random.h"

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

std::string RemoveExt(const std::string& fileName) {
  return fileName.size() <= 4 ? std::string() : fileName.substr(0, fileName.size() - 4);
}

}  // namespace korvu
