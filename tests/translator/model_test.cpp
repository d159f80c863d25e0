#include "support/diagnostics.h"
#include "translator/project.h"
#include "trnsltor.h"

using namespace tess;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

void buildModel(Translator& translator) {
    translator.readConfigFile();
    translator.readNetList(test::netlist);
    translator.connectInputs();
    translator.connectOutputs();
    translator.nameUnconnectedOutputs();
    translator.buildNetDependencies();
    translator.resolveDependencies();
}

/// Signal nets 1, 2, ... with the given dependencies.
void addNets(netList& nets, const std::vector<std::list<int>>& dependencies) {
    for (const auto& ids : dependencies) {
        auto net = std::make_unique<singleNet>(nets.size() + 1, "N");
        net->dependsOn.assign(ids.begin(), ids.end());
        nets.addNet(std::move(net));
    }
}

std::string fatalMessageOf(const std::function<void()>& operation) {
    try {
        operation();
    } catch (const FatalError& error) {
        return error.message;
    }
    return "no fatal error";
}

TEST(Model, EveryClassKnowsItsNumberAndName) {
    const test::Project project;
    const auto identity = [](const Base& object) {
        return std::to_string(object.classId()) + ' ' + std::string(object.className());
    };
    EXPECT_EQ(identity(Base()), "0 Base");
    EXPECT_EQ(identity(basePin()), "1 basePin");
    EXPECT_EQ(identity(inputPin()), "2 inputPin");
    EXPECT_EQ(identity(outputPin()), "3 outputPin");
    EXPECT_EQ(identity(stateVar()), "4 stateVar");
    EXPECT_EQ(identity(blockInstance("U1", "GAIN", test::gainBlock)), "5 blockInstance");
    EXPECT_EQ(identity(netNode()), "6 netNode");
    EXPECT_EQ(identity(singleNet(1, "N")), "7 singleNet");
    EXPECT_EQ(identity(netList()), "9 netList");
    EXPECT_EQ(identity(instancesDictionary()), "11 instancesDictionary");
    EXPECT_EQ(identity(Translator()), "13 Translator");
    EXPECT_EQ(printed(Base()), "Base\n");
}

TEST(Model, ContainersPrintBetweenTheirOwnTexts) {
    printableList<int> numbers("<", "|", ">");
    EXPECT_EQ(printed(numbers), "<>");
    numbers.assign({2, -4, 2});
    EXPECT_EQ(printed(numbers), "<2|-4|2>");

    printableSet<std::string> names;
    names.insert({"a", "\xe4", "B", "C1", "C"});
    EXPECT_EQ(printed(names), "[ B , C , C1 , a , \xe4 ]");
}

TEST(Model, DumpsNest) {
    const test::Project project({test::change(test::countBlock, "int n", "int n[4]")});
    Translator translator;
    buildModel(translator);
    const std::string dump = printed(translator);

    EXPECT_THAT(dump, StartsWith(R"(Block Instances Dictionary (3 instances):
[ Block Instance:
U1 : COUNT
isThisSignalSink : 0

=== Inputs: [  ]
=== Outputs: [ ( out : outputPin: double out (U1_out) [N1] =  n
Dependency List: [  ] ) ]
=== StateVars: [ ( n : stateVar: int n[4] (U1_n) ) ]
=== Renaming: [ ( n : U1_n ) , ( out : U1_out ) ]
=== Initialization Code
=== State Equations Code
=== Termination Code

 , Block Instance:
U2 : GAIN)"));
    EXPECT_THAT(dump, HasSubstr(R"(U3 : PRINT
isThisSignalSink : 1

=== Inputs: [ ( in : inputPin: double in (U2_out) [N3] ) ]
)"));
    EXPECT_THAT(dump, EndsWith("=== Termination Code\n\n ]\nnetList: \n"
                               R"(
NET 1 SIGNAL  depends on nets ( [  ])  Prec.Level: 1
<U1_out> {U1,out}
[ {U2,in} ]

NET 2 CONSTANT  Prec.Level: 0
<(0.5)>
[ {U2,k} ]

NET 3 SIGNAL  depends on nets ( [ 1 , 2 ])  Prec.Level: 2
<U2_out> {U2,out}
[ {U3,in} ]
)"));
}

TEST(Model, ALevelIsTheLongestChainOfDependencies) {
    const struct {
        std::vector<std::list<int>> dependencies;
        std::vector<int> levels;
    } cases[] = {
        {{{2}, {3}, {}}, {3, 2, 1}},
        {{{}, {1}, {2}, {1, 3}}, {1, 2, 3, 4}},
        {{{PIN_IS_DEFAULT_INPUT}, {1, 1, PIN_IS_DEFAULT_INPUT}, {1}, {3, 2}}, {1, 2, 2, 3}},
    };
    for (const auto& row : cases) {
        netList nets;
        addNets(nets, row.dependencies);
        nets.resolvePrecedence();
        std::vector<int> levels;
        for (int id = 1; id <= nets.size(); ++id)
            levels.push_back(nets.getNet(id)->precLevel);
        EXPECT_EQ(levels, row.levels);
    }
}

TEST(Model, AnInstanceRefusesPinsThatItLacks) {
    const test::Project project;
    blockInstance gain("U2", "GAIN", test::gainBlock);
    std::ostringstream out;
    EXPECT_EQ(fatalMessageOf([&] { gain.connectInput("out", "x", 1); }),
              "error: input pin 'out' lookup failure, U2 GAIN");
    EXPECT_EQ(fatalMessageOf([&] { gain.connectOutput("in", "x", 1); }),
              "error: output pin 'in' lookup failure, U2 GAIN");
    EXPECT_EQ(fatalMessageOf([&] { gain.getOutputDependencies("q"); }),
              "error: output pin lookup failure - U2 does not have and output 'q' .");
    EXPECT_EQ(fatalMessageOf([&] { gain.writeOutputEquation("q", out); }),
              "error: output pin 'q' lookup failure, U2 GAIN . ");
}

TEST(Model, ADefinitionFileThatVanishesIsFatal) {
    const test::Project project;
    const blockInstance gain("U2", "GAIN", test::gainBlock);
    test::erase(test::gainBlock)();
    std::ostringstream out;
    EXPECT_EQ(fatalMessageOf([&] { gain.writeInitCode(out, "lib"); }),
              "error: cannot open block definition file \"GAIN.df\" .");
    EXPECT_EQ(fatalMessageOf([] { blockInstance("U2", "GAIN", test::gainBlock); }),
              "error: cannot open block definition file \"lib/GAIN.df\" .");
}

TEST(Model, AConfigurationThatVanishesOnlyCostsTheVerbatimText) {
    const test::Project project({test::append(test::config, "CodeOutput out.cpp\n")});
    Translator translator;
    buildModel(translator);
    test::erase(test::config)();
    testing::internal::CaptureStderr();
    translator.generateCode();
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "error: cannot open config. file for read.\n");
    EXPECT_THAT(test::readFile("out.cpp"), test::unchangedSource());
}

TEST(ModelDeathTest, ABrokenInvariantStopsTheProgramAndNamesItsCheck) {
    netList nets;
    addNets(nets, {{PIN_NOT_CONNECTED}});
    EXPECT_DEATH(nets.resolvePrecedence(), "NET 1 SIGNAL.*\n-2\n.*iter == PIN_IS_DEFAULT_INPUT");
    EXPECT_DEATH(inputPin().setNetId(0), "id > 0");
}

} // namespace
