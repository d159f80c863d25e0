#pragma once

#include "model/base.h"
#include "model/blkinst.h"
#include "model/printable.h"

#include <memory>
#include <string>

namespace tess {

/// Owns every block instance and finds it by the number in its reference: U1, U2, ...
class instancesDictionary : public Base {
public:
    static constexpr int MAX_INSTANCES = 8192;

    int classId() const override { return 11; }
    std::string_view className() const override { return "instancesDictionary"; }
    void print(std::ostream& out) const override;

    /// The largest instance number filed so far.
    int size() const { return static_cast<int>(bipVector.size()); }

    /// A reference of another form, beyond the limit or used before is fatal.
    void addInstance(std::unique_ptr<blockInstance> bip);

    /// The instance of a number from 1 to size(), never null: a gap in the numbers is fatal.
    blockInstance* getInstancePtr(int idx) const;

    /// The instance that a net names, never null: an unknown reference is fatal.
    blockInstance* getInstancePtrByRef(const std::string& ref) const;

    // Defined in writer/instance.cpp
    void writeDeclarations(std::ostream& out) const;

private:
    printableVector<std::unique_ptr<blockInstance>> bipVector; ///< slot n-1 holds Un, or null
};

} // namespace tess
