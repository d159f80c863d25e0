#pragma once

#include "model/base.h"
#include "model/printable.h"

#include <string>
#include <string_view>

namespace tess {

// What a pin's id holds when it is not the id of a net. Net ids start at 1.
inline constexpr int PIN_NOT_CONNECTED = -2;
inline constexpr int PIN_CONNECTED_UNKNOWN = -3; ///< reserved: no pin ever holds it
inline constexpr int PIN_IS_DEFAULT_INPUT = -4;

/// The text that feeds an unconnected input, by pin type.
using DefaultValues = printableMap<std::string, std::string>;

/// What inputs and outputs share: a declaration, and the net or value that the pin is bound to.
class basePin : public Base {
public:
    basePin() = default;
    basePin(std::string type, std::string name, int id = PIN_NOT_CONNECTED,
            std::string variableName = "");

    int classId() const override { return 1; }
    std::string_view className() const override { return "basePin"; }
    void print(std::ostream& out) const override;

    const std::string& getName() const { return name; }
    void setNetId(int netId);

    std::string name;
    std::string type;
    std::string variableName; ///< what the simulator's source says in its place
    int id = PIN_NOT_CONNECTED;
};

class inputPin : public basePin {
public:
    using basePin::basePin;

    int classId() const override { return 2; }
    std::string_view className() const override { return "inputPin"; }

    /// Feeds the pin with the default value of its type. A type without one is fatal.
    void applyDefault(const DefaultValues& defaults);
};

class outputPin : public basePin {
public:
    outputPin() = default;
    /// Every identifier of the dependency text enters the dependency list.
    outputPin(std::string type, std::string name, std::string_view dependencyText);

    int classId() const override { return 3; }
    std::string_view className() const override { return "outputPin"; }
    void print(std::ostream& out) const override;

    bool hasOwnVariable = false; ///< it drives no net, but the block's code may still use it
    std::string outputEquation;
    printableList<std::string> dependencyList; ///< the inputs it reads: sorted, duplicates kept
};

/// A variable that keeps its value from one sample to the next.
class stateVar : public Base {
public:
    stateVar() = default;
    stateVar(std::string type, std::string name, std::string dimension);

    int classId() const override { return 4; }
    std::string_view className() const override { return "stateVar"; }
    void print(std::ostream& out) const override;

    const std::string& getName() const { return name; }

    /// The dimension in its brackets, or nothing for a plain variable.
    std::string arraySuffix() const;

    std::string name;
    std::string type;
    std::string dimension;
    std::string globalName; ///< its name in the generated source
};

} // namespace tess
