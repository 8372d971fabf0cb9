// Kor-Vu: builds the process-wide records and opens the game screen on a new game.
#include <QApplication>
#include <QMessageBox>
#include <QTemporaryDir>
#include <cstdlib>

#include "assets/qt_pictures.h"
#include "core/game.h"
#include "platform/qt_canvas.h"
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

  // Until the menu and the profile windows exist, a fresh profile plays in a folder of its own.
  QTemporaryDir folder;
  korvu::Profile profile;
  profile.ProfileName = "Player.dat";
  korvu::ResetProfile(profile, korvu::ClockIdSource());
  korvu::HiScoreList hiScores;
  hiScores.InitRankWords();
  BoxReports reports;
  korvu::TextStore store;
  korvu::Random noise(korvu::ClockSeed());
  korvu::Storage storage(folder.path().toStdString(), profile, hiScores, reports, store, noise);
  std::filesystem::create_directories(storage.BestFilesFolder());

  korvu::Random random(korvu::ClockSeed());
  korvu::Random cosmetic(korvu::ClockSeed());
  korvu::Game game(profile, hiScores, random, cosmetic);
  game.OnBestGame = [&] { storage.AddCloseBF(game.State); };

  korvu::GameWindow window(game, pictures);
  QObject::connect(&window, &korvu::GameWindow::Left, &app, &QApplication::quit);
  game.ResetGame();
  profile.GamesStarted += 1;
  window.ShowGame();
  return app.exec();
}
