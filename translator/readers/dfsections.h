#pragma once

#include "model/pin.h"
#include "support/diagnostics.h"
#include "support/textfile.h"

#include <optional>
#include <string>
#include <string_view>

// The sections of a block definition file. A section runs from the first line that begins with its
// title to the next line that begins with "%%".

namespace tess {

/// The most characters that a code section, line ends counted, or an equation may hold.
inline constexpr std::size_t MAX_SECTION_LENGTH = 4095;

std::string definitionFileNameOf(const std::string& blockName);

// A First function finds its section and a Next function reads on in it. Each gives one
// declaration, or none when the section is over or absent.

std::optional<inputPin> readFirstInputLine(TextFile& file);
std::optional<inputPin> readNextInputLine(TextFile& file);
std::optional<outputPin> readFirstOutputLine(TextFile& file);
std::optional<outputPin> readNextOutputLine(TextFile& file);
std::optional<stateVar> readFirstStateVarLine(TextFile& file);
std::optional<stateVar> readNextStateVarLine(TextFile& file);

/// What follows the "=" on the output's equation line, with its continuation lines. Losing more
/// than blanks and comments to the line limit is fatal.
std::optional<std::string> readOutputEquation(TextFile& file, std::string_view outputName);

bool hasSignalSinkSection(TextFile& file);

/// The code under a title, without blank lines. Empty, after a message, when the title is absent or
/// the section is not closed; code that is too long is fatal.
std::string readSectionBody(TextFile& file, std::string_view title);

/// The same from a block's file, which is looked up afresh. A file that has gone is fatal.
std::string readCodeSection(const std::string& blockName, std::string_view searchPath,
                            std::string_view title);

/// The error for a definition file that was found once and no longer opens.
FatalError cannotOpenDefinition(const std::string& path);

} // namespace tess
