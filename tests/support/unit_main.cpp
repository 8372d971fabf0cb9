// The main of the engine tests: the C library takes the locale from the environment (LC_ALL,
// LANG) as the program does under Qt, so a run under a comma-decimal locale tests what a player
// with that locale gets.
#include <gtest/gtest.h>

#include <clocale>

int main(int argc, char** argv) {
  std::setlocale(LC_ALL, "");
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
