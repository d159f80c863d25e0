#pragma once

#include "model/base.h"
#include "model/pin.h"
#include "model/printable.h"

#include <list>
#include <string>
#include <string_view>

namespace tess {

/// One placed block: its pins and state variables, and the text that stands for each of their
/// names in the generated source. Its code stays in the definition file until it is written.
class blockInstance : public Base {
public:
    int classId() const override { return 5; }
    std::string_view className() const override { return "blockInstance"; }
    void print(std::ostream& out) const override;

    const std::string& getReference() const { return reference; }
    const std::string& getBlockName() const { return BlockName; }
    const std::string& getDefinitionPath() const { return definitionPath; }
    bool hasInput(const std::string& name) const { return inputs.contains(name); }
    bool hasOutput(const std::string& name) const { return outputs.contains(name); }

    // Reading the block definition file: readers/blockdef.cpp

    blockInstance(std::string reference, std::string blockName, const std::string& definitionPath);

    // Binding to nets: model/blkinst.cpp

    void connectInput(const std::string& name, const std::string& netText, int netId);
    void connectOutput(const std::string& name, const std::string& netText, int netId);

    /// Enters a pin that lies on a net. A name that is entered already is fatal.
    void addRenaming(const std::string& name, const std::string& text);

    /// Feeds every input that lies on no net with the default value of its type.
    void applyInputDefaults(const DefaultValues& defaults);
    void renameDefaultInputs();

    /// An open output still needs a name, since the block's code may mention it.
    void nameUnconnectedOutputs();

    /// For each name in the output's dependency list, its net id or PIN_IS_DEFAULT_INPUT.
    std::list<int> getOutputDependencies(const std::string& outputName) const;

    // Writing the instance's text: writer/instance.cpp

    void writeOutputDeclarations(std::ostream& out) const;
    void writeStateVarDeclarations(std::ostream& out) const;
    void writeOutputEquation(const std::string& outputName, std::ostream& out) const;
    void writeInitCode(std::ostream& out, std::string_view dfPath) const;
    void writeStateEquationsCode(std::ostream& out, std::string_view dfPath) const;
    void writeTerminationCode(std::ostream& out, std::string_view dfPath) const;

private:
    void readBlockDefinition(const std::string& path);
    printableSet<std::string> collectInputNames() const;
    void nameStateVars();
    void renameStateVars();
    void connect(auto& pins, std::string_view kind, const std::string& name,
                 const std::string& netText, int netId);
    std::string lookupFailure(std::string_view kind, const std::string& name) const;
    void writeCodeSection(std::ostream& out, std::string_view dfPath, std::string_view title) const;
    std::string renamed(std::string_view code, const std::string& place) const;

    std::string reference; ///< "U" and the instance number
    std::string BlockName; ///< the block type: its definition file's name without ".df"
    std::string definitionPath;
    printableMap<std::string, inputPin> inputs;
    printableMap<std::string, outputPin> outputs;
    printableMap<std::string, stateVar> stateVars;
    printableMap<std::string, std::string> renaming;
    bool isThisSignalSink = false;
};

/// The name of an instance's output or state variable in the generated source, such as U3_out.
std::string globalNameOf(const std::string& reference, const std::string& name);

} // namespace tess
