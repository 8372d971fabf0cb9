// Kor-Vu: builds the process-wide records and the windows, then opens the menu, which asks for a
// profile first. Nothing is read from disk before a profile is chosen.
#include <QApplication>
#include <QMessageBox>
#include <QSessionManager>
#include <QSocketNotifier>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <malloc.h>
#include <sys/socket.h>
#include <unistd.h>

#include "app/desktop.h"
#include "app/options.h"
#include "assets/qt_pictures.h"
#include "core/game.h"
#include "menu/menu.h"
#include "platform/data_folder.h"
#include "platform/qt_canvas.h"
#include "profile/game_files.h"
#include "profile/profile_select.h"
#include "profile/storage.h"
#include "windows/game_window.h"
#include "windows/menu_window.h"
#include "windows/options_window.h"
#include "windows/replay_window.h"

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

// A termination signal is only noted in its handler; the save runs on the event loop.
int g_signalPipe[2] = {-1, -1};

void NoteSignal(int) {
  const char byte = 1;
  [[maybe_unused]] const auto written = ::write(g_signalPipe[1], &byte, 1);
}

void CatchTerminationSignals() {
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_signalPipe) != 0) return;
  struct sigaction action {};
  action.sa_handler = NoteSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int signal : {SIGTERM, SIGHUP, SIGINT})
    ::sigaction(signal, &action, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
  // --help, --version and unknown options end here, before any window or display is needed.
  if (const std::optional<int> status = korvu::AnswerOptions(argc, argv)) return *status;
  // The windows draw into pictures of up to a megabyte that come and go with each tick; each gets
  // a mapping of its own, given back when freed, rather than growing the heap for good.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
  QApplication app(argc, argv);
  korvu::SetDesktopIdentity();
  korvu::RegisterFontSubstitutions();
  // The player's options, kept per user; the desktop's own wish for less motion is not read, as
  // Qt 6.4 exposes none.
  korvu::SetPlayOptions(korvu::ReadPlayOptions());
  const korvu::QtPictures pictures;

  // --replay FILE: the best game played again in a window of its own; no profile is loaded and
  // no file is written.
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (const std::string path = korvu::ParseOptions(args).replayPath; !path.empty()) {
    std::unique_ptr<korvu::Replay> replay;
    try {
      replay = std::make_unique<korvu::Replay>(korvu::ReadBestFile(path));
    } catch (const korvu::BestFileError& e) {
      std::fprintf(stderr, "korvu: %s: %s\n", path.c_str(), e.what());
      QMessageBox box(QMessageBox::Warning, "Kor-Vu",
                      QString::fromStdString("This best-game file cannot be replayed:\n\n") +
                          QString::fromStdString(e.what()),
                      QMessageBox::Ok);
      box.exec();
      return 1;
    }
    korvu::ReplayWindow replayWindow(std::move(replay), pictures);
    QObject::connect(&replayWindow, &korvu::GameWindow::Left, &app, &QCoreApplication::quit);
    replayWindow.Start();
    return app.exec();
  }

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
  korvu::KeepGameOnDisk(game, storage);
  korvu::GameWindow gameWindow(game, pictures);

  korvu::Random menuNoise(korvu::ClockSeed());
  korvu::Menu menu(profile, hiScores, game, menuNoise);
  menu.SaveProfile = [&] { storage.SaveProfile(); };
  korvu::ProfileSelect select(storage, profile, hiScores);

  // The menu's start-up fills the rank words; its first showing asks for a profile.
  korvu::MenuWindow window(menu, gameWindow, select, storage, profile, pictures);
  // The end of the desktop session (logout, shutdown, a termination signal) saves as quitting
  // from the menu does, with a game in progress kept as Save & Quit keeps it.
  const auto saveAll = [&] {
    korvu::SaveAtSessionEnd(game, storage, korvu::StrDate(korvu::LocalNow()));
  };
  QObject::connect(&app, &QGuiApplication::commitDataRequest, [&](QSessionManager&) { saveAll(); });
  CatchTerminationSignals();
  std::unique_ptr<QSocketNotifier> signalNotifier;
  if (g_signalPipe[0] >= 0) {
    signalNotifier = std::make_unique<QSocketNotifier>(g_signalPipe[0], QSocketNotifier::Read);
    QObject::connect(signalNotifier.get(), &QSocketNotifier::activated, [&] {
      char byte;
      [[maybe_unused]] const auto read = ::read(g_signalPipe[0], &byte, 1);
      saveAll();
      QCoreApplication::exit(0);
    });
  }

  window.show();
  return app.exec();
}
