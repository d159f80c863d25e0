#include "support/numbers.h"

#include "support/diagnostics.h"
#include "support/fields.h"

#include <cstdlib>
#include <string>
#include <utility>

namespace tess {
namespace {

constexpr int DECIMAL = 10;
constexpr int C_NOTATION = 0;

std::optional<long long> readInteger(std::string_view text, int base) {
    const std::size_t signLength = text.starts_with('+') || text.starts_with('-') ? 1 : 0;
    if (text.size() == signLength || !isDecimalDigit(text[signLength]))
        return std::nullopt;
    return std::strtoll(std::string(text).c_str(), nullptr, base);
}

template <typename Integer>
std::optional<Integer> narrow(std::optional<long long> number, const std::string& what,
                              std::string_view text) {
    if (!number)
        return std::nullopt;
    if (std::in_range<Integer>(*number))
        return static_cast<Integer>(*number);
    report("warning: " + what + " " + inQuotes(text) + " is out of range and is ignored.");
    return std::nullopt;
}

/// Works digit by digit, so the result is right however many digits there are.
std::uint32_t negateModulo32Bits(std::string_view digits) {
    std::uint32_t value = 0;
    for (const char c : digits.substr(0, digits.find_first_not_of("0123456789")))
        value = value * DECIMAL - static_cast<std::uint32_t>(c - '0');
    return value;
}

} // namespace

std::optional<long long> readDecimal(std::string_view text) {
    return readInteger(firstWord(text).value_or(""), DECIMAL);
}

std::optional<std::int32_t> readSampleCount(std::string_view text) {
    return narrow<std::int32_t>(readInteger(text, C_NOTATION), "sample count", text);
}

std::optional<std::uint32_t> readSeed(std::string_view text) {
    const auto number = readInteger(text, DECIMAL);
    if (number && *number < 0)
        return negateModulo32Bits(text.substr(1));
    return narrow<std::uint32_t>(number, "seed", text);
}

} // namespace tess
