/*
 * Feeds each fuzzer input to the LoadRtb target and always reports success.
 */
#include "fuzz/targets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  korvu::fuzz::LoadRtb(data, size);
  return 0;
}
