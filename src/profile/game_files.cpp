#include "profile/game_files.h"

#include "platform/files.h"
#include "platform/num_val.h"
#include "profile/text_store.h"

namespace korvu {

void KeepGameOnDisk(Game& game, Storage& storage) {
  game.OnBestGame = [&game, &storage] {
    // A best file is never replaced by a lower game, even when the profile's own best score is
    // behind the file (a profile restored from an older copy, say).
    const auto held = ScoreOfBestFile(storage.BestFilePath());
    if (held && *held >= static_cast<double>(game.play.Score)) return;
    storage.AddCloseBF(game.play);
  };
  game.OnReloadHiScores = [&storage] { storage.ReloadHSList(); };
  game.OnStoreProfile = [&storage] { storage.SaveProfile(); };
}

std::optional<double> ScoreOfBestFile(const std::filesystem::path& path) {
  std::string text;
  try {
    text = Unscramble(ReadWholeFile(path), kFileKey);
  } catch (const FileError&) {
    return std::nullopt;
  }
  // The closing record: X<id>|score|hands|target|name|time|date|Q ~~~~~~~~~, then noise.
  const std::size_t end = text.rfind("|Q ~~~~~~~~~");
  if (end == std::string::npos) return std::nullopt;
  std::size_t bar = end;
  for (int field = 0; field < 6; ++field) {
    if (bar == 0) return std::nullopt;
    bar = text.rfind('|', bar - 1);
    if (bar == std::string::npos) return std::nullopt;
  }
  const std::size_t next = text.find('|', bar + 1);
  try {
    return NumVal(std::string_view(text).substr(bar + 1, next - bar - 1));
  } catch (const ConversionError&) {
    return std::nullopt;
  }
}

void SaveAtSessionEnd(Game& game, Storage& storage, const std::string& date) {
  if (!storage.ProfileActive()) return;
  if (game.host.ScreenVisible) {
    if (game.play.GameOver == 1) {
      game.MainMenuButton();
    } else {
      game.SaveAndQuit(date);
    }
    // Leaving the game wrote the profile through its save point.
    if (game.OnStoreProfile) return;
  }
  storage.SaveProfile();
}

}  // namespace korvu
