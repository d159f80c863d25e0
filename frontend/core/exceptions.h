#pragma once

#include "platform/process.h"

#include <string>

namespace tessw {

/// A failure that the message window shows as its kind, " error : " and its message.
class BaseException {
public:
    virtual ~BaseException() = default;
    virtual std::string getMessage() const = 0;
    virtual std::string getKind() const = 0;
};

/// Nothing can start because something the user has to give is missing or wrong.
class UserInputException : public BaseException {
public:
    explicit UserInputException(std::string message = {});
    std::string getMessage() const override { return message; }
    std::string getKind() const override { return "User input"; }

private:
    std::string message;
};

/// A child could not be started or, when waited for, did not end with status 0.
class SpawnException : public BaseException {
public:
    SpawnException(SpawnMode mode, SpawnResult outcome, std::string command);
    std::string getMessage() const override;
    std::string getKind() const override { return "External execution"; }

    SpawnMode getMode() const { return mode; }
    int getResult() const { return result; }
    int getErrorNumber() const { return errorNumber; }

private:
    SpawnMode mode;
    int result;
    int errorNumber;
    std::string command;
};

} // namespace tessw
