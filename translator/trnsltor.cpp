#include "trnsltor.h"

#include "readers/nmachine.h"
#include "support/diagnostics.h"
#include "support/textfile.h"

#include <utility>

namespace tess {

Translator::Translator() {
    createNetListReader(NetListFormat::Wirelist);
}

Translator::~Translator() = default;

void Translator::print(std::ostream& out) const {
    instances.print(out);
    nets.print(out);
}

void Translator::readNetList(const std::string& netlistFileName) {
    // The wording is part of the interface: keep its spelling.
    const FatalError aborted{"error(s) occured, aborting program."};

    auto file = TextFile::open(netlistFileName);
    if (!file) {
        report("error: cannot open netlist file " + inQuotes(netlistFileName) + ".");
        throw aborted;
    }
    inputPaths.push_back(netlistFileName);
    netListReaderPtr->setNetListFile(std::move(*file));
    netListReaderPtr->setNetList(nets);
    netListReaderPtr->setInstancesDictionary(instances);
    netListReaderPtr->setDFPath(dfPath);
    if (!netListReaderPtr->parseNetList())
        throw aborted;

    readLabelFile(netlistFileName);
}

void Translator::connectInputs() {
    for (int id = 1; id <= nets.size(); ++id) {
        const singleNet& net = *nets.getNet(id);
        for (const netNode& node : net.connections) {
            blockInstance& instance = *instances.getInstancePtrByRef(node.reference);
            instance.connectInput(node.pinName, net.variableName, id);
            instance.addRenaming(node.pinName, net.variableName);
        }
    }
    for (int number = 1; number <= instances.size(); ++number) {
        blockInstance& instance = *instances.getInstancePtr(number);
        instance.applyInputDefaults(defaultValues);
        instance.renameDefaultInputs();
    }
}

void Translator::connectOutputs() {
    for (int id = 1; id <= nets.size(); ++id) {
        const singleNet& net = *nets.getNet(id);
        if (const auto& driver = net.getDriver()) {
            blockInstance& instance = *instances.getInstancePtrByRef(driver->reference);
            instance.connectOutput(driver->pinName, net.variableName, id);
            instance.addRenaming(driver->pinName, net.variableName);
        }
    }
}

void Translator::nameUnconnectedOutputs() {
    for (int number = 1; number <= instances.size(); ++number)
        instances.getInstancePtr(number)->nameUnconnectedOutputs();
}

void Translator::buildNetDependencies() {
    for (int id = 1; id <= nets.size(); ++id) {
        singleNet& net = *nets.getNet(id);
        if (const auto& driver = net.getDriver()) {
            const blockInstance& instance = *instances.getInstancePtrByRef(driver->reference);
            net.dependsOn.splice(net.dependsOn.end(),
                                 instance.getOutputDependencies(driver->pinName));
        }
    }
}

void Translator::resolveDependencies() {
    nets.resolvePrecedence();
}

} // namespace tess
