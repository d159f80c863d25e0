#pragma once

#include "readers/nmachine.h"

namespace tess {

/// The wirelist format: "BLOCK U1" lines under "<<< Component List >>>", then for each net a line
/// "[00001] name" with its "U1 1 pin" lines, closed by an empty line.
class wirelistReader : public netListReader {
    bool findFirstBlock() override;
    bool findNextBlock() override;
    bool findNextNet() override;
    bool readNetName() override;
    bool findNextNode() override;
};

} // namespace tess
