// SPDX-License-Identifier: GPL-3.0-or-later
#include "simd/FindByte.h"

#include <cstring>

namespace vorantis::internal {

// Turns memchr's pointer into an offset and its null into Count, so both branches report a missing
// byte the same way, as FindByteOn does.
std::size_t FindByte(const char* Text, std::size_t Count, char Value) {
#if defined(__wasm_simd128__)
  return FindByteOn<SimdPath::kSimd128>(Text, Count, Value);
#else
  const void* found = std::memchr(Text, Value, Count);
  return found == nullptr ? Count
                          : static_cast<std::size_t>(static_cast<const char*>(found) - Text);
#endif
}

}  // namespace vorantis::internal
