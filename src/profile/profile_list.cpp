#include "profile/profile_list.h"

#include <cmath>
#include <utility>

namespace korvu {

namespace {

constexpr int kShownRows = 5;
constexpr double kRowHeight = 430;
constexpr double kStep = 18;      // a streak's move per tick
constexpr double kSegment = 100;  // each of a streak's three segments
constexpr Rgb kBorder{0, 0, 255};
// The width a name may take: from its left at 280 twips to clear of the border's cut corner.
constexpr double kNameRoom = kListWidth - 280 - 150;

double Int(double v) {
  return std::floor(v);
}

}  // namespace

void PaintStars(Canvas& list, const ProfileSelect& select, StarY& stars, Random& cosmetic) {
  const double w = kListWidth;
  const double h = kListHeight;
  list.SetDrawWidth(1);
  // From the tail outward.
  const Rgb streak[3] = {{0, 50, 120}, {0, 100, 180}, {0, 150, 250}};
  for (int i = 0; i < kStreaks; ++i) {
    const double x = Int((i + 1) * w / 32);
    std::optional<double>& star = stars.Y[static_cast<std::size_t>(i)];
    if (!star) star = (h + 1200) * cosmetic.Uniform() - 600;
    const double y = *star;
    // Even streaks rise with their tail below; odd ones fall with their tail above.
    const double dir = i % 2 == 0 ? -1 : 1;
    star = y + dir * kStep;
    for (int k = 0; k < 3; ++k) {
      list.Line(x, y + dir * kSegment * k, x, y + dir * kSegment * (k + 1), streak[k],
                LineKind::Line);
    }
    if (y < -1200) star = h + 600 + Int(cosmetic.Uniform() * 600);
    if (y > h + 1200) star = -600 - Int(cosmetic.Uniform() * 600);
  }

  if (!select.CSel) return;
  const int row = *select.CSel - select.ITDF;
  if (row < 0 || row >= kShownRows) return;
  const double top = 150 + kRowHeight * row;
  list.Line(-400, top, w + 400, top + 400, {130, 130, 0}, LineKind::FilledBox);
  Rgb bar[3] = {{150, 150, 0}, {180, 180, 0}, {200, 200, 0}};
  for (int k = 0; k <= 20; ++k) {
    std::swap(bar[0], bar[2]);
    const double xs = stars.Y[static_cast<std::size_t>(k)].value_or(0) / h * w;
    const double ys = top + (k + 1) / 22.0 * kRowHeight;
    for (int j = 0; j < 3; ++j) {
      list.Line(xs + 150 * j, ys, xs + 150 * (j + 1), ys, bar[j], LineKind::Line);
    }
  }
  list.SetDrawWidth(3);
  list.Line(-400, top, w + 400, top + 400, {250, 250, 0}, LineKind::Box);
}

void DrawBKRND(Canvas& list, const ProfileSelect& select, StarY& stars, Random& cosmetic) {
  const double w = kListWidth;
  const double h = kListHeight;
  list.SetBackColor(kListBack);
  list.Cls();
  PaintStars(list, select, stars, cosmetic);

  list.SetForeColor({255, 255, 255});
  const int count = static_cast<int>(select.File1.size());
  for (int i = 0; i < kShownRows; ++i) {
    const int index = select.ITDF + i;
    if (index < 0 || index >= count) continue;
    const std::string name = RemoveExt(select.File1[static_cast<std::size_t>(index)]);
    // A long name of wide letters is printed smaller, a pixel at a time, so that it ends before
    // the border and its cut corner instead of being clipped.
    Font font{"Arial", 14.25, false};
    list.SetFont(font);
    while (font.points > 6 && list.TextWidth(name) > kNameRoom) {
      font.points -= 0.75;
      list.SetFont(font);
    }
    // A smaller name keeps its middle on the row's middle.
    list.SetCurrent(280, 190 + kRowHeight * i + (14.25 - font.points) * 10);
    list.Print(name);
  }

  list.SetDrawWidth(4);
  list.Line(0, 0, w, h, kBorder, LineKind::Box);
  list.SetDrawWidth(18);
  list.Line(0, 189, 189, 0, kProfileWindowBack, LineKind::Line);
  list.Line(w, h - 170, w - 170, h, kProfileWindowBack, LineKind::Line);
  list.SetDrawWidth(2);
  list.Line(0, 350, 350, 0, kBorder, LineKind::Line);
  list.Line(w - 350, h, w, h - 350, kBorder, LineKind::Line);
}

}  // namespace korvu
