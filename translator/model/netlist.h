#pragma once

#include "model/base.h"
#include "model/instdict.h"
#include "model/printable.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tess {

/// One pin of one instance, as a net lists it.
class netNode : public Base {
public:
    netNode() = default;
    netNode(std::string reference, std::string pinName);

    int classId() const override { return 6; }
    std::string_view className() const override { return "netNode"; }
    void print(std::ostream& out) const override;

    std::string reference;
    std::string pinName;
};

/// A wire between pins. With an output on it, it carries a signal; without, its name is a constant.
class singleNet : public Base {
public:
    static constexpr int UNRESOLVED_LEVEL = -1;
    static constexpr int CONSTANT_LEVEL = 0;

    singleNet(int netID, std::string name, bool isConstant = false);

    int classId() const override { return 7; }
    std::string_view className() const override { return "singleNet"; }
    void print(std::ostream& out) const override;

    int getNetID() const { return netID; }

    /// The driving output of a resolved signal net; none for a constant net.
    const std::optional<netNode>& getDriver() const { return driver; }

    /// Settles whether it is a signal or a constant. False, with every fault reported, when a pin
    /// does not exist or several outputs drive the net.
    bool resolve(const instancesDictionary& instances);

    bool isConstant;
    std::string variableName; ///< its name in the netlist; once resolved, its text in the source
    int precLevel = UNRESOLVED_LEVEL;
    printableList<netNode> connections; ///< once resolved, only the inputs that it feeds
    printableList<int> dependsOn;       ///< the ids of the nets that its driver reads

private:
    std::optional<netNode> driver;
    int netID;
};

/// Owns every net, by id from 1, and orders their computation within one sample.
class netList : public Base {
public:
    static constexpr int MAX_NETS = 8192;

    int classId() const override { return 9; }
    std::string_view className() const override { return "netList"; }
    void print(std::ostream& out) const override;

    int size() const { return static_cast<int>(netPointers.size()); }
    singleNet* getNet(int n) const;

    /// Appends the net, which must carry the next id. False when the list is full.
    bool addNet(std::unique_ptr<singleNet> snp);

    /// Resolves every net, also after a failure, so that one run reports all faults.
    bool resolveNets(const instancesDictionary& instances);

    /// True when every net that the given one depends on has a level, and that below the given one.
    bool dependenciesBelow(int id, int level) const;

    /// Gives each signal net a level one above the highest it reads, so that it is computed after
    /// all of them. Constants and default inputs count as level 0. A feedback loop is fatal.
    void resolvePrecedence();

private:
    std::vector<std::unique_ptr<singleNet>> netPointers;
};

} // namespace tess
