/*
 * Checks that GetGridHS reports zero on the fixture's DeadBoard layout.
 */
#include "support/fixtures.h"

namespace korvu::test {
namespace {

TEST_F(GameTest, DeadBoardHasNoHand) {
  StartOn(DeadBoard());
  EXPECT_EQ(game.GetGridHS(), 0);
}

}  // namespace
}  // namespace korvu::test
