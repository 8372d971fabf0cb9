// korvu-icons DIR: draws the program's icon at every installed size into the icon theme's layout,
// DIR/<size>x<size>/apps/<app id>.png. The build runs it; the install copies DIR to
// share/icons/hicolor.
#include <QDir>
#include <QGuiApplication>
#include <cstdio>

#include "assets/app_icon.h"
#include "platform/build_info.h"

int main(int argc, char** argv) {
  // No window is opened: the offscreen platform serves unless another is asked for.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: korvu-icons DIR\n");
    return 2;
  }
  const QString root = QString::fromLocal8Bit(argv[1]);
  for (const int size : korvu::kAppIconSizes) {
    const QString folder = QString("%1/%2x%2/apps").arg(root).arg(size);
    const QString file = folder + "/" + QString::fromLatin1(korvu::kAppId) + ".png";
    if (!QDir().mkpath(folder) || !korvu::DrawAppIcon(size).save(file)) {
      std::fprintf(stderr, "korvu-icons: cannot write %s\n", file.toLocal8Bit().constData());
      return 1;
    }
  }
  return 0;
}
