#include <iostream>

#include "korvu_sim/sim.h"

#include <string_view>

// With arguments, one command given on the command line ("korvu-sim replay PATH"); without, the
// commands of standard input.
int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  korvu::sim::Sim sim(std::cout);
  bool ok = true;
  if (argc > 1) {
    std::string line = argv[1];
    for (int i = 2; i < argc; ++i)
      line += std::string(" ") + argv[i];
    ok = sim.Execute(line);
  } else {
    ok = sim.Run(std::cin);
  }
  std::cout.flush();
  return ok ? 0 : 1;
}
