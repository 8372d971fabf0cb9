#include <iostream>

#include "korvu_sim/sim.h"

int main() {
  std::ios::sync_with_stdio(false);
  korvu::sim::Sim sim(std::cout);
  const bool ok = sim.Run(std::cin);
  std::cout.flush();
  return ok ? 0 : 1;
}
