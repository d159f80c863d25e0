// Input files of every kind in unusual or damaged form.

#include "translator/project.h"

#include <random>
#include <regex>

using namespace test;
using namespace testing;
using namespace std::string_literals;

namespace {

std::vector<Edit> everyKindOfFile(bool tango) {
    return {append(config, "%{\n#include <cstdio>\n%}\n"), put("demo.lab", " @GLOBAL K 2\n"),
            change(gainBlock, "k * in", "k * \\\nin"), tango ? useTango() : [] {}};
}

const std::string inputFiles[] = {config, netlist, "demo.lab", countBlock, gainBlock, printBlock};

TEST(Input, CrlfLineEndsGiveTheSameSource) {
    for (const bool tango : {false, true}) {
        const Project project(everyKindOfFile(tango));
        const std::string withLf = project.translate().out;
        ASSERT_THAT(withLf, HasSubstr("#define  K 2\n"));
        for (const std::string& file : inputFiles)
            writeFile(file, std::regex_replace(readFile(file), std::regex("\n"), "\r\n"));
        const Outcome withCrlf = project.translate();
        EXPECT_EQ(withCrlf.out, withLf);
        EXPECT_EQ(withCrlf.err, "");
    }
}

TEST(Input, FilesThatCannotBeRead) {
    expectAccepted({{"directory as label file", {directoryAt("demo.lab")}, unchangedSource()}});
    expectRefused({
        {"directory as netlist",
         {},
         "error: cannot open netlist file \"lib\".\nerror(s) occured, aborting program.\n",
         "lib"},
        {"read error",
         {},
         "error: cannot read file \"/proc/self/mem\": Input/output error.\n",
         "/proc/self/mem"},
        {"endless device",
         {},
         "error: cannot read file \"/dev/zero\": File too large.\n",
         "/dev/zero"},
        {"a NUL byte does not shorten a block name",
         {change(netlist, "GAIN", "GAIN.df\0"s)},
         "error: block definition file \"GAIN.df\0.df\" not found.\n"s},
        {"nor the name of the output",
         {append(config, "CodeOutput demo.net\0.cpp\n"s)},
         "error: cannot open code output file \"demo.net\0.cpp\".\n"s},
    });
}

TEST(Input, DamageEndsInASourceOrAFatalError) {
    std::mt19937 random(1);
    std::string noise(3000, '\0');
    for (char& byte : noise)
        byte = static_cast<char>(random());
    const std::string tails[] = {"", noise, std::string(600, '\0'), std::string(100000, 'w')};

    for (const bool tango : {false, true}) {
        const Project project(everyKindOfFile(tango));
        for (const std::string& file : inputFiles) {
            const std::string sound = readFile(file);
            for (const std::string& tail : tails) {
                writeFile(file, sound.substr(0, random() % sound.size()) + tail);
                const Outcome outcome = project.translate();
                EXPECT_TRUE(outcome.status == 0
                                ? outcome.out.ends_with(" \n")
                                : outcome.status == 1 && outcome.err.ends_with("press any key..\n"))
                    << file << " gave status " << outcome.status << '\n'
                    << outcome.err;
            }
            writeFile(file, sound);
        }
    }
}

} // namespace
