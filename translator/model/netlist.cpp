#include "model/netlist.h"

#include "support/diagnostics.h"

#include <algorithm>
#include <utility>

namespace tess {

netNode::netNode(std::string reference, std::string pinName)
    : reference(std::move(reference)), pinName(std::move(pinName)) {}

void netNode::print(std::ostream& out) const {
    out << '{' << reference << ',' << pinName << '}';
}

singleNet::singleNet(int netID, std::string name, bool isConstant)
    : isConstant(isConstant), variableName(std::move(name)), netID(netID) {}

void singleNet::print(std::ostream& out) const {
    out << "\nNET " << netID;
    if (isConstant)
        out << " CONSTANT";
    else
        out << " SIGNAL  depends on nets ( " << printed(dependsOn) << ')';
    out << "  Prec.Level: " << precLevel << "\n<" << variableName << '>';
    if (!isConstant)
        out << ' ' << printed(driver.value_or(netNode()));
    out << '\n' << printed(connections) << std::endl;
}

bool singleNet::resolve(const instancesDictionary& instances) {
    std::vector<printableList<netNode>::iterator> outputs;
    bool allPinsExist = true;
    for (auto node = connections.begin(); node != connections.end(); ++node) {
        const blockInstance& instance = *instances.getInstancePtrByRef(node->reference);
        if (instance.hasOutput(node->pinName)) {
            outputs.push_back(node);
        } else if (!instance.hasInput(node->pinName)) {
            report("error: netlist <-> block definition  mismatch -" + CONTINUATION +
                   node->reference + " '" + instance.getBlockName() + "' : no '" + node->pinName +
                   "' pin is defined.");
            allPinsExist = false;
        }
    }
    if (!allPinsExist)
        return false;
    if (outputs.size() > 1) {
        report("error: net [" + std::to_string(netID) + "] has more than one driving output.");
        return false;
    }

    isConstant = outputs.empty();
    if (isConstant) {
        variableName = '(' + variableName + ')';
        precLevel = CONSTANT_LEVEL;
    } else {
        driver = *outputs.front();
        connections.erase(outputs.front());
        variableName = globalNameOf(driver->reference, driver->pinName);
    }
    return true;
}

void netList::print(std::ostream& out) const {
    out << className() << ": " << std::endl;
    for (const auto& net : netPointers)
        net->print(out);
}

singleNet* netList::getNet(int n) const {
    check(n >= 1, "n >= 1");
    check(n <= size(), "n <= netPointers.size()");
    return netPointers[n - 1].get();
}

bool netList::addNet(std::unique_ptr<singleNet> snp) {
    check(snp->getNetID() == size() + 1, "snp->getNetID() == netPointers.size()+1");
    if (size() == MAX_NETS)
        return false;
    netPointers.push_back(std::move(snp));
    return true;
}

bool netList::resolveNets(const instancesDictionary& instances) {
    bool allResolved = true;
    for (const auto& net : netPointers)
        allResolved &= net->resolve(instances);
    return allResolved;
}

bool netList::dependenciesBelow(int id, int level) const {
    const singleNet& net = *getNet(id);
    return std::ranges::all_of(net.dependsOn, [&](int entry) {
        if (entry < 1 && entry != PIN_IS_DEFAULT_INPUT) {
            report(printed(net) + std::to_string(entry));
            check(false, "*iter == PIN_IS_DEFAULT_INPUT");
        }
        const int entryLevel = entry < 1 ? singleNet::CONSTANT_LEVEL : getNet(entry)->precLevel;
        return entryLevel != singleNet::UNRESOLVED_LEVEL && entryLevel < level;
    });
}

void netList::resolvePrecedence() {
    std::vector<int> candidates;
    std::vector<std::vector<int>> readersOf(size() + 1);
    for (int id = 1; id <= size(); ++id) {
        candidates.push_back(id);
        for (const int entry : getNet(id)->dependsOn)
            if (entry >= 1)
                readersOf.at(entry).push_back(id);
    }

    // One pass a level. A net can only become ready when a net that it reads has just got its
    // level, so later passes look at those readers alone and a long chain costs linear time.
    for (int level = 1; !candidates.empty(); ++level) {
        for (const int id : std::exchange(candidates, {})) {
            singleNet& net = *getNet(id);
            if (net.precLevel == singleNet::UNRESOLVED_LEVEL && dependenciesBelow(id, level)) {
                net.precLevel = level;
                candidates.insert(candidates.end(), readersOf[id].begin(), readersOf[id].end());
            }
        }
    }

    for (const auto& net : netPointers)
        if (net->precLevel == singleNet::UNRESOLVED_LEVEL)
            throw FatalError{"error: cannot resolve net dependencies, check for illegal feedback."};
}

} // namespace tess
