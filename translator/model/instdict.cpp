#include "model/instdict.h"

#include "support/diagnostics.h"
#include "support/numbers.h"

#include <utility>

namespace tess {
namespace {

/// The number after the "U", or 0 when the reference carries none.
long long numberOf(std::string_view reference) {
    return reference.starts_with('U') ? readDecimal(reference.substr(1)).value_or(0) : 0;
}

} // namespace

void instancesDictionary::print(std::ostream& out) const {
    out << "Block Instances Dictionary (" << size() << " instances):\n";
    bipVector.print(out);
    out << std::endl;
}

void instancesDictionary::addInstance(std::unique_ptr<blockInstance> bip) {
    const std::string& reference = bip->getReference();
    const long long number = numberOf(reference);
    if (number < 1)
        throw FatalError{"error: block reference " + reference + " does not match 'Unn' pattern."};
    if (number > MAX_INSTANCES)
        throw FatalError{"error: number of instances limit exceeded [" +
                         std::to_string(MAX_INSTANCES) + "]."};

    if (number > size())
        bipVector.resize(number);
    auto& slot = bipVector[number - 1];
    if (slot)
        throw FatalError{"error: block reference " + reference + " is used more than once."};
    slot = std::move(bip);
}

blockInstance* instancesDictionary::getInstancePtr(int idx) const {
    check(idx > 0 && idx <= size(), "idx>0 && idx<=size()");
    const auto& slot = bipVector[idx - 1];
    if (!slot)
        throw FatalError{"error: block reference U" + std::to_string(idx) +
                         " is missing, references must run from U1 without gaps."};
    check(numberOf(slot->getReference()) == idx, "tl==idx");
    return slot.get();
}

blockInstance* instancesDictionary::getInstancePtrByRef(const std::string& ref) const {
    const long long number = numberOf(ref);
    if (number < 1 || number > size() || !bipVector[number - 1])
        throw FatalError{"error: instancesDictionary::getInstancePtrByRef(" + ref + ")"};
    return bipVector[number - 1].get();
}

} // namespace tess
