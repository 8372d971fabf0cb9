// The program's icon: the title's five-colour wheel on a transparent ground, drawn by the game's
// own wheel painter at each size rather than scaled from one picture, so that every size is sharp.
#pragma once

#include <QIcon>
#include <QImage>

namespace korvu {

// The icon at size x size pixels, Format_ARGB32_Premultiplied.
QImage DrawAppIcon(int size);

// The windows' icon: each size is drawn when a window first asks for it. It offers the sizes a
// window manager shows (16 to 64 pixels); a larger request is drawn at that size too.
QIcon AppIcon();

}  // namespace korvu
