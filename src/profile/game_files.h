// Keeps a game's results on disk: connects the game's save points to the files, and saves
// everything when the desktop session ends.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "core/game.h"
#include "profile/storage.h"

namespace korvu {

// Game over reads the hi-score list again before the game enters it (other running copies may
// have added to it) and writes the best file (unless the one on disk holds a score at least as
// high), the profile with the finished game's records and the hi-score list; Save & Quit and
// leaving a finished game write the profile. The storage must outlive the game's use of it.
void KeepGameOnDisk(Game& game, Storage& storage);

// The score in a best file's closing record; nothing when the file is missing or holds no
// readable closing record.
std::optional<double> ScoreOfBestFile(const std::filesystem::path& path);

// The session is ending (logout, shutdown, a termination signal): saves as quitting from the
// menu does. A game in progress is kept as Save & Quit keeps it and a finished game is left as the
// Main Menu button leaves it. Nothing is written when no profile is active.
void SaveAtSessionEnd(Game& game, Storage& storage, const std::string& date);

}  // namespace korvu
