#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tess {

// Each function reads the number at the start of its text, with an optional sign, and ignores
// whatever follows it. The result is none when no digit stands there.

/// A decimal number after optional white space. One beyond 64 bits gives the nearest that fits.
std::optional<long long> readDecimal(std::string_view text);

/// A count in C notation (decimal, 0x hexadecimal, 0 octal). Beyond 32 bits: a warning and none.
std::optional<std::int32_t> readSampleCount(std::string_view text);

/// A decimal seed. A negative one wraps modulo 2^32; one too large gives a warning and none.
std::optional<std::uint32_t> readSeed(std::string_view text);

} // namespace tess
