#include "app/desktop.h"

#include <QGuiApplication>

#include "assets/app_icon.h"
#include "platform/build_info.h"

namespace korvu {

void SetDesktopIdentity() {
  // The launcher's file name without ".desktop": Wayland's app id, and the X11 hint that ties
  // the windows to the launcher.
  QGuiApplication::setDesktopFileName(QString::fromLatin1(kAppId));
  QGuiApplication::setApplicationVersion(QString::fromLatin1(kVersionText));
  QGuiApplication::setWindowIcon(AppIcon());
}

}  // namespace korvu
