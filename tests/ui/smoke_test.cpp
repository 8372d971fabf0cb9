/*
 * Checks that each picture QtPictures::All lists builds an image of exactly the width and height
 * its reference declares.
 */
#include <gtest/gtest.h>

#include "assets/qt_pictures.h"

namespace korvu::test {
namespace {

TEST(Pictures, EveryPictureHasItsSize) {
  const QtPictures pictures;
  for (const PictureRef ref : QtPictures::All()) {
    EXPECT_EQ(pictures.Image(ref).width(), PictureWidthPx(ref)) << PictureText(ref);
    EXPECT_EQ(pictures.Image(ref).height(), PictureHeightPx(ref)) << PictureText(ref);
  }
}

}  // namespace
}  // namespace korvu::test
