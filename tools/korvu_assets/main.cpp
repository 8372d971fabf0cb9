// korvu-assets DIR: writes every picture of the game as a PNG file, and one contact sheet.
#include <QGuiApplication>

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  return 0;
}
