// korvu-assets DIR: writes every picture of the game as DIR/<Name>(<index>).png, and
// DIR/contact_sheet.png showing them all, labelled, small ones enlarged.
#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "assets/qt_pictures.h"

namespace {

using korvu::PictureRef;
using korvu::PictureText;
using korvu::QtPictures;

constexpr int kSheetWidth = 1640;
constexpr int kGap = 14;
constexpr int kLabelHeight = 30;

struct Placed {
  PictureRef ref;
  int scaleX, scaleY;
  QRect at;  // where the enlarged picture goes
};

// Small pictures are shown three or four times larger, pixel for pixel; a one-pixel-wide streak
// is also widened so its colours can be seen.
void ScaleOf(const QImage& image, int& sx, int& sy) {
  const int longest = std::max(image.width(), image.height());
  const int s = longest <= 40 ? 4 : longest <= 110 ? 3 : longest <= 240 ? 2 : 1;
  sx = s;
  sy = s;
  if (image.width() * sx < 16) sx = 16 / std::max(1, image.width());
}

}  // namespace

int main(int argc, char** argv) {
  // No window is opened: the offscreen platform serves unless another is asked for.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  korvu::RegisterFontSubstitutions();
  if (argc != 2) {
    std::fprintf(stderr, "usage: korvu-assets DIR\n");
    return 2;
  }
  const QString dir = QString::fromLocal8Bit(argv[1]);
  if (!QDir().mkpath(dir)) {
    std::fprintf(stderr, "korvu-assets: cannot make %s\n", argv[1]);
    return 1;
  }

  const QtPictures pictures;
  const std::vector<PictureRef> all = QtPictures::All();
  std::vector<Placed> placed;
  const auto cellWidth = [&](const Placed& p) {
    return std::max(pictures.Image(p.ref).width() * p.scaleX, 96);
  };
  int x = kGap, y = kGap, rowHeight = 0;
  for (std::size_t i = 0; i < all.size(); ++i) {
    const PictureRef ref = all[i];
    const QImage& image = pictures.Image(ref);
    const QString name = QString::fromStdString(PictureText(ref));
    if (!image.save(dir + "/" + name + ".png")) {
      std::fprintf(stderr, "korvu-assets: cannot write %s.png\n", name.toLocal8Bit().constData());
      return 1;
    }
    Placed p{ref, 1, 1, {}};
    ScaleOf(image, p.scaleX, p.scaleY);
    const int w = cellWidth(p);
    const int h = image.height() * p.scaleY + kLabelHeight;
    // A set of pictures of one name starts a new row rather than break, when it fits in one.
    int setWidth = 0;
    if (ref.index == 0) {
      for (std::size_t j = i; j < all.size() && all[j].name == ref.name; ++j) {
        Placed q{all[j], 1, 1, {}};
        ScaleOf(pictures.Image(all[j]), q.scaleX, q.scaleY);
        setWidth += cellWidth(q) + kGap;
      }
    }
    const bool setWraps = setWidth <= kSheetWidth - kGap && x + setWidth > kSheetWidth;
    if (x > kGap && (x + w + kGap > kSheetWidth || setWraps)) {
      x = kGap;
      y += rowHeight + kGap;
      rowHeight = 0;
    }
    p.at = QRect(x + (w - image.width() * p.scaleX) / 2, y, image.width() * p.scaleX,
                 image.height() * p.scaleY);
    placed.push_back(p);
    x += w + kGap;
    rowHeight = std::max(rowHeight, h);
  }

  QImage sheet(kSheetWidth, y + rowHeight + kGap, QImage::Format_RGB32);
  sheet.fill(QColor(52, 56, 62));
  QPainter painter(&sheet);
  QFont label("Liberation Sans");
  label.setPixelSize(12);
  painter.setFont(label);
  for (const Placed& p : placed) {
    const QImage& image = pictures.Image(p.ref);
    // A thin frame shows where black pictures end.
    painter.setPen(QColor(120, 126, 134));
    painter.drawRect(p.at.adjusted(-1, -1, 0, 0));
    painter.drawImage(p.at,
                      image.scaled(p.at.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
    const QRect text(p.at.center().x() - 80, p.at.bottom() + 3, 160, kLabelHeight - 3);
    painter.setPen(QColor(236, 236, 236));
    painter.drawText(text, Qt::AlignHCenter | Qt::AlignTop,
                     QString::fromStdString(PictureText(p.ref)));
    painter.setPen(QColor(160, 166, 176));
    QString size = QString("%1 x %2").arg(image.width()).arg(image.height());
    if (p.scaleX > 1 || p.scaleY > 1) {
      size += p.scaleX == p.scaleY ? QString(", x%1").arg(p.scaleX)
                                   : QString(", x%1 by x%2").arg(p.scaleX).arg(p.scaleY);
    }
    painter.drawText(text.translated(0, 13), Qt::AlignHCenter | Qt::AlignTop, size);
  }
  painter.end();
  if (!sheet.save(dir + "/contact_sheet.png")) {
    std::fprintf(stderr, "korvu-assets: cannot write contact_sheet.png\n");
    return 1;
  }
  std::printf("%zu pictures and contact_sheet.png written to %s\n", placed.size(), argv[1]);
  return 0;
}
