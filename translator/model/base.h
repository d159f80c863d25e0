#pragma once

#include <ostream>
#include <string_view>

namespace tess {

/// The root of the model: every object tells its class and dumps itself in readable form.
class Base {
public:
    virtual ~Base() = default;

    virtual int classId() const { return 0; }
    virtual std::string_view className() const { return "Base"; }
    virtual void print(std::ostream& out) const { out << className() << std::endl; }
};

} // namespace tess
