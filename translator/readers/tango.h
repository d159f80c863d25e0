#pragma once

#include "readers/nmachine.h"

namespace tess {

/// The tango format, one item a line: "[", reference, package, block name and "]" for a component;
/// "(", name, "U1-pin" lines and ")" for a net.
class tangoReader : public netListReader {
    bool findNextBlock() override;
    bool findNextNet() override;
    bool readNetName() override;
    bool findNextNode() override;
};

} // namespace tess
