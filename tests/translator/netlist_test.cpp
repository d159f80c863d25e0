// Both netlist formats, instance references, net resolution and the order of computation.

#include "translator/project.h"

#include <regex>

using namespace test;
using namespace testing;

namespace {

const std::string fewBlocks = "warning: less than three blocks were read.\n";
const std::string fewNets = "warning: less than three nets were read.\n";
const std::string aborted = "error(s) occured, aborting program.\n";

std::string unknownInstance(const std::string& reference) {
    return "error: instancesDictionary::getInstancePtrByRef(" + reference + ")\n";
}

std::string badReference(const std::string& reference) {
    return "error: block reference " + reference + " does not match 'Unn' pattern.\n";
}

/// A netlist of counters U1 to Un, each driving a net of its own.
Edit counters(int count) {
    std::string components = "<<< Component List >>>\n";
    std::string nets = "<<< Wire List >>>\n";
    for (int n = 1; n <= count; ++n) {
        components += "COUNT U" + std::to_string(n) + "\n";
        nets += "[0] N\nU" + std::to_string(n) + " 1 out\n\n";
    }
    return put(netlist, components + nets);
}

TEST(Wirelist, Layout) {
    expectAccepted({
        {"components in any order, with remarks",
         {change(netlist, "COUNT U1\nGAIN U2\n", "GAIN   U2  BOX\n\n// remark\nCOUNT U1\n")},
         unchangedSource()},
        {"a lone field ends the components",
         {change(netlist, "U3\n", "U3\nNONE\tU4\nNONE U5\n")},
         unchangedSource()},
        {"nets without a name or without nodes are skipped",
         {change(netlist, "[00002]", "[8]N8\nU9 1 x\n\n[9] N9\n\nU9 1 x\n[00002]")},
         unchangedSource()},
        {"a remark ends a net", {append(netlist, "// remark\nU9 1 x\n")}, unchangedSource()},
        {"last node without a line end",
         {change(netlist, "U3 1 in\n", "U3, A1, in, more")},
         unchangedSource()},
        {"two blocks and two nets are enough",
         {counters(2)},
         HasSubstr("U2_out =  U2_n ;"),
         fewBlocks + fewNets},
    });
    expectRefused({
        {"no component list", {change(netlist, "Component List", "Parts")}, fewBlocks + aborted},
        {"last component without a line end",
         {put(netlist, "<<< Component List >>>\nCOUNT U1")},
         fewBlocks + aborted},
        {"one net", {counters(1)}, fewBlocks + fewNets + aborted},
        {"no empty line before a header",
         {change(netlist, "U2 2 k\n\n", "U2 2 k\n")},
         "error: bad node line \"[00003] N3\" in net \"0.5\" of \"demo.net\".\n"},
        {"unknown block",
         {change(netlist, "GAIN", "gain")},
         "error: block definition file \"gain.df\" not found.\n"},
    });
}

TEST(Tango, Layout) {
    expectAccepted({
        {"same source as the wirelist", {useTango()}, unchangedSource()},
        {"closing brackets are optional",
         {useTango(), change(netlist, "]\n", ""), change(netlist, "U3-in\n)\n", "U3 in")},
         unchangedSource()},
        {"nets without nodes or cut off are skipped",
         {useTango(), change(netlist, "(\n0.5", "(\n)\n(\nN\n)\nremark\n(\n0.5"),
          append(netlist, "(\nN")},
         unchangedSource()},
        {"a name is a whole line",
         {useTango(), change(netlist, "0.5", "1 + 2 // three")},
         HasSubstr("(1 + 2) * U1_out")},
    });
    expectRefused({
        {"cut off in the first component",
         {useTango(), put(netlist, "[\nU1\nBOX\n")},
         fewBlocks + aborted},
        {"component after a net",
         {useTango(), change(netlist, "[\nU3", "(\n)\n[\nU3")},
         fewBlocks + unknownInstance("U3")},
        {"blank before a reference",
         {useTango(), change(netlist, "U1", " U1")},
         badReference(" U1")},
        {"pin given by number",
         {useTango(), change(netlist, "U2-k", "U2-2")},
         "error: bad node line \"U2-2\" in net \"0.5\" of \"demo.net\".\n"},
    });
}

TEST(Netlist, References) {
    const auto third = [](const std::string& reference) {
        return change(netlist, "PRINT U3", "PRINT " + reference);
    };
    const std::string overLimit = "error: number of instances limit exceeded [8192].\n";
    expectAccepted({{"found by number", {third("U03x")}, unchangedSource()}});
    expectRefused({
        {"other letter", {third("u3")}, badReference("u3")},
        {"no number", {third("U")}, badReference("U")},
        {"zero", {third("U0")}, badReference("U0")},
        {"negative", {third("U-4294967293")}, badReference("U-4294967293")},
        {"over the limit", {third("U8193")}, overLimit},
        {"over 32 bits", {third("U4294967299")}, overLimit},
        {"over 64 bits", {third("U18446744073709551619")}, overLimit},
        {"used twice", {third("U02")}, "error: block reference U02 is used more than once.\n"},
        {"gap",
         {third("U3\nCOUNT U5")},
         "error: block reference U4 is missing, references must run from U1 without gaps.\n"},
        {"node in a gap", {third("U4")}, unknownInstance("U3")},
        {"node beyond the last",
         {append(netlist, "U4294967299 1 in\n")},
         unknownInstance("U4294967299")},
        {"the definition's fault comes first",
         {third("R3"), append(printBlock, "%%StateVar\nx\n")},
         "error: bad state variable syntax \n       x;\n"},
    });
}

TEST(Netlist, Holds8192BlocksAndNets) {
    expectAccepted({{"at the limit", {counters(8192)}, HasSubstr("U8192_out =  U8192_n ;")}});
    expectRefused({{"one net more",
                    {counters(8192), append(netlist, "[0] LAST\nU1 1 out\n")},
                    "error: number of nets limit exceeded [8192] at net \"LAST\".\n"}});
}

TEST(Netlist, EqualLevelsAndCodeSectionsKeepTheirNumberOrder) {
    const auto forEachCounter = [](const std::string& line) {
        std::string lines;
        for (int n = 1; n <= 40; ++n)
            lines += std::regex_replace(line, std::regex("#"), std::to_string(n));
        return lines;
    };
    const Project project({counters(40), change(countBlock, "%%\n", "n = 0;\n%%\n")});
    EXPECT_THAT(project.translate().out,
                HasSubstr(forEachCounter("U#_n = 1;\n") +
                          "while(_sample++<_simLength && !(_stopSim)){\n" +
                          forEachCounter("U#_out =  U#_n ;\n") + forEachCounter("U#_n++;\n") +
                          "}\n" + forEachCounter("U#_n = 0;\n")));
}

TEST(Netlist, ResolutionReportsEveryFault) {
    const std::string mismatch = "error: netlist <-> block definition  mismatch -\n       ";
    expectRefused({
        {"unknown pins hide a second driver on their own net only",
         {change(netlist, "U2 1 in\n", "U2 1 q\nU2 3 out\nU3 1 IN\n"),
          append(netlist, "U2 3 out\n")},
         mismatch + "U2 'GAIN' : no 'q' pin is defined.\n" + mismatch +
             "U3 'PRINT' : no 'IN' pin is defined.\n" +
             "error: net [3] has more than one driving output.\n" + aborted},
        {"a name that is both input and output drives its net",
         {change(gainBlock, "%%Output\n", "%%Output\ndouble in ()\n")},
         "error: net [1] has more than one driving output.\n" + aborted},
    });
}

TEST(Netlist, EquationsFollowTheirDependencies) {
    const Edit ring = put(netlist, "<<< Component List >>>\nGAIN U1\nGAIN U2\nLAST U3\n<<<\n"
                                   "[1] A\nU1 3 out\nU3 1 in\n\n"
                                   "[2] B\nU2 3 out\nU1 1 in\n\n"
                                   "[3] C\nU3 3 out\nU2 1 in\n\n"
                                   "[4] 2\nU1 2 k\nU2 2 k\nU3 2 k\n");
    const Edit lastIsGain = [] { writeFile("lib/LAST.df", readFile(gainBlock)); };
    const Edit lastIsDelay = [] {
        writeFile("lib/LAST.df", "%%Input\ndouble in\ndouble k\n" + readFile(countBlock));
    };
    const std::string feedback =
        "error: cannot resolve net dependencies, check for illegal feedback.\n";
    expectAccepted({
        {"loop through a delay",
         {ring, lastIsDelay},
         HasSubstr("U3_out =  U3_n ;\nU2_out =  (2) * U3_out ;\nU1_out =  (2) * U2_out ;\n")},
    });
    expectRefused({
        {"loop without a delay", {ring, lastIsGain}, feedback},
        {"output reads itself",
         {change(netlist, "U2 1 in\n", ""), append(netlist, "U2 1 in\n")},
         feedback},
    });
}

} // namespace
