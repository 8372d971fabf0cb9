// The floor of the start-up benchmark: the least a Qt 6 program does to put a window on the
// screen. bench/startup measures Kor-Vu's first window against it.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle("floor");
  window.resize(678, 386);
  window.show();
  return app.exec();
}
