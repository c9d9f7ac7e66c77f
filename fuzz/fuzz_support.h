#pragma once
// What every fuzz target shares: silence (a log line per input would cost
// more than the input itself) and a check that stops the run on a broken rule.

#include "platform/log.h"

#include <cstdint>
#include <cstdlib>
#include <span>
#include <string_view>

namespace Fuzz {

inline void Quiet() {
    static const bool done = (Engine::Log::SetEnabled(false), true);
    (void)done;
}

// libFuzzer reports an abort as a crash, with the input that caused it.
inline void Check(bool condition) {
    if (!condition) std::abort();
}

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Splits the input in two at a point its first byte chooses, for targets
// that read two files at once.
inline std::pair<std::span<const std::uint8_t>, std::span<const std::uint8_t>> Split(const std::uint8_t* data,
                                                                                     std::size_t size) {
    if (size == 0) return {};
    const std::span<const std::uint8_t> rest(data + 1, size - 1);
    const std::size_t first = rest.size() * data[0] / 255;
    return {rest.first(first), rest.subspan(first)};
}

}  // namespace Fuzz
