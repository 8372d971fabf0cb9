// Kor-Vu: builds the process-wide records and the windows, then opens the menu, which asks for a
// profile first. Nothing is read from disk before a profile is chosen.
#include <QApplication>
#include <QMessageBox>
#include <cstdlib>

#include "assets/qt_pictures.h"
#include "core/game.h"
#include "menu/menu.h"
#include "menu/menu_window.h"
#include "platform/data_folder.h"
#include "platform/qt_canvas.h"
#include "profile/profile_select.h"
#include "profile/storage.h"
#include "screen/game_window.h"

namespace {

// The fatal-error report as a message box: Yes ends the program at once, without saving.
class BoxReports final : public korvu::Reports {
 public:
  void Fatal(const korvu::FatalReport& report) override {
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(report.Title()),
                    QString::fromStdString(report.Text()), QMessageBox::Yes | QMessageBox::No);
    if (box.exec() == QMessageBox::Yes) std::_Exit(0);
  }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  korvu::RegisterFontSubstitutions();
  const korvu::QtPictures pictures;

  // The files live beside the program, or in the user's data folder when that cannot be written.
  const std::optional<std::filesystem::path> dataFolder = korvu::DataFolder(korvu::ProgramFolder());
  if (!dataFolder) {
    QMessageBox box(QMessageBox::Critical, "Kor-Vu",
                    "Kor-Vu cannot find a folder for its files: its own folder cannot be written, "
                    "and neither HOME, XDG_DATA_HOME nor the user database gives a home "
                    "folder.\n\nSet HOME to your home folder and start Kor-Vu again.",
                    QMessageBox::Ok);
    box.exec();
    return 1;
  }
  const std::filesystem::path folder = *dataFolder;
  korvu::Profile profile;
  korvu::HiScoreList hiScores;
  BoxReports reports;
  korvu::TextStore store;
  korvu::Random noise(korvu::ClockSeed());
  korvu::Storage storage(folder, profile, hiScores, reports, store, noise);

  korvu::Random random(korvu::ClockSeed());
  korvu::Random cosmetic(korvu::ClockSeed());
  korvu::Game game(profile, hiScores, random, cosmetic);
  game.OnBestGame = [&] { storage.AddCloseBF(game.State); };
  korvu::GameWindow gameWindow(game, pictures);

  korvu::Random menuNoise(korvu::ClockSeed());
  korvu::Menu menu(profile, hiScores, game, menuNoise);
  menu.SaveProfile = [&] { storage.SaveProfile(); };
  korvu::ProfileSelect select(storage, profile, hiScores);

  // The menu's start-up fills the rank words; its first showing asks for a profile.
  korvu::MenuWindow window(menu, gameWindow, select, storage, profile, pictures);
  window.show();
  return app.exec();
}
