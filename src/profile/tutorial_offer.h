// The offer of the tutorial before a profile's first game, made once per profile: the profiles
// that have had it are kept by their ids, one a line, in a file of their own beside the Profiles
// folder (never in a profile file, whose fields are fixed).
#pragma once

#include <filesystem>

namespace korvu {

inline constexpr const char* kTutorialOfferedFile = "TutorialOffered.txt";

bool TutorialOffered(const std::filesystem::path& folder, double profileId);
// Adds the profile; a folder that cannot be written only means the offer may come again.
void MarkTutorialOffered(const std::filesystem::path& folder, double profileId);

}  // namespace korvu
