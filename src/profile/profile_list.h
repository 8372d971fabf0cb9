// The list area of the profile selection window, drawn by hand every tick: blue streaks drifting
// up and down over a dark blue field, a yellow bar behind the selected name, the five visible
// names and a border with cut corners.
#pragma once

#include <array>
#include <optional>

#include "platform/canvas.h"
#include "platform/random.h"
#include "profile/profile_select.h"

namespace korvu {

// The list area's size in twips.
inline constexpr double kListWidth = 3615;
inline constexpr double kListHeight = 2415;
inline constexpr int kStreaks = 31;

// The selection window's background, which the border's corner cuts are drawn in.
inline constexpr Rgb kProfileWindowBack{0, 0, 50};
// The list area's own background.
inline constexpr Rgb kListBack{5, 5, 70};

// The vertical position of every streak in twips, empty until the streak is first drawn. Kept
// from tick to tick while the window lives.
struct StarY {
  std::array<std::optional<double>, kStreaks> Y{};
};

// One tick of the list area: clears it, moves and draws the streaks with the selection bar, prints
// the names and draws the border.
void DrawBKRND(Canvas& list, const ProfileSelect& select, StarY& stars, Random& cosmetic);

// The streaks (each moved 18 twips, wrapping round once well outside the area) and the selection
// bar when the selected name is one of the five shown.
void PaintStars(Canvas& list, const ProfileSelect& select, StarY& stars, Random& cosmetic);

}  // namespace korvu
