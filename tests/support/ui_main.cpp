// The main of the window tests: an application object on the offscreen platform (unless a display
// is asked for), the game's font substitutions, then the tests.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "platform/qt_canvas.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  korvu::RegisterFontSubstitutions();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
