#include "core/exceptions.h"

#include "core/text.h"

#include <cerrno>
#include <utility>

namespace tessw {
namespace {

constexpr std::pair<int, const char*> ERROR_TEXTS[] = {
    {ENOENT, "Path or file name not found"},
    {ENOMEM, "Not enough memory"},
    {EINVAL, "Invalid argument"},
    {E2BIG, "Arg list too long"},
    {ENOEXEC, "Exec format error"},
};

} // namespace

UserInputException::UserInputException(std::string message) : message(std::move(message)) {}

SpawnException::SpawnException(SpawnMode mode, SpawnResult outcome, std::string command)
    : mode(mode), result(outcome.result), errorNumber(outcome.errorNumber),
      command(std::move(command)) {}

std::string SpawnException::getMessage() const {
    std::string message = inQuotes(command) + ' ';
    for (const auto& [number, text] : ERROR_TEXTS)
        if (number == errorNumber)
            message += text;
    return message;
}

} // namespace tessw
