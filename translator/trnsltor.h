#pragma once

#include "model/base.h"
#include "model/instdict.h"
#include "model/netlist.h"
#include "model/printable.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tess {

class netListReader;
class TextFile;

enum class NetListFormat { Wirelist, Tango };

/// One translation: its settings, its model, and the phases that lead from the one to the source.
/// Each phase runs once, in the order of main.cpp, and throws FatalError when it cannot go on.
class Translator : public Base {
public:
    Translator();
    ~Translator() override;

    int classId() const override { return 13; }
    std::string_view className() const override { return "Translator"; }
    void print(std::ostream& out) const override;

    /// Obeys the commands of the configuration file, if there is one.
    void readConfigFile();

    /// Builds the instances and the resolved nets, then reads the netlist's label file.
    void readNetList(const std::string& netlistFileName);

    /// Binds every input to its net or, when it lies on none, to its default value.
    void connectInputs();

    /// Binds every driving output to its net.
    void connectOutputs();

    /// Gives every other output a variable of its own.
    void nameUnconnectedOutputs();

    /// Tells every signal net which nets its driver reads.
    void buildNetDependencies();

    /// Orders the nets by those dependencies.
    void resolveDependencies();

    /// Writes the simulator's source to standard output or to the configured file.
    void generateCode() const;

    netList nets;
    instancesDictionary instances;
    printableList<std::string> globalLabels; ///< what follows each @GLOBAL, in file order
    DefaultValues defaultValues;
    std::int32_t samples = 2000;
    std::uint32_t seed = 0;
    bool seedGiven = false;
    std::string dfPath; ///< where block definition files are looked for
    bool codeToStdout = true;
    std::string codeOutputFile;

private:
    // readers/config.cpp
    void readConfigCommands(TextFile& file);
    void obeyConfigCommand(std::string_view line);
    void createNetListReader(NetListFormat kind);
    static void copyVerbatimSections(std::ostream& out);

    // readers/labels.cpp
    void readLabelFile(const std::string& netlistFileName);
    void processLabelDirective(std::string_view line);
    void addGlobalLabel(std::string_view text);

    // writer/source.cpp
    void refuseInputAsOutput() const;
    void writeCode(std::ostream& out) const;
    void writeConstantIdentifiers(std::ostream& out) const;
    void writeDefines(std::ostream& out) const;
    void writeDeclarations(std::ostream& out) const;
    void writeInitialization(std::ostream& out) const;
    void writeSampleLoop(std::ostream& out) const;
    void writeOutputEquations(std::ostream& out) const;
    void writeStateEquations(std::ostream& out) const;
    void writeTermination(std::ostream& out) const;

    // writer/frame.cpp
    static void writeHeader(std::ostream& out);
    void writeGlobals(std::ostream& out) const;
    static void writeHelperFunctions(std::ostream& out);

    std::unique_ptr<netListReader> netListReaderPtr;
    std::vector<std::string> inputPaths; ///< the files read, apart from the instances' definitions
};

} // namespace tess
