#include "translator/project.h"

#include <stdexcept>

namespace fs = std::filesystem;

namespace test {
namespace {

const std::string wirelistText = R"(Wire List

<<< Component List >>>
COUNT U1
GAIN U2
PRINT U3
<<< Wire List >>>
[00001] N1
U1 1 out
U2 1 in

[00002] 0.5
U2 2 k

[00003] N3
U2 3 out
U3 1 in
)";

const std::string tangoText = "[\nU1\nBOX\nCOUNT\n]\n"
                              "[\nU2\nBOX\nGAIN\n]\n"
                              "[\nU3\nBOX\nPRINT\n]\n"
                              "(\nN1\nU1-out\nU2-in\n)\n"
                              "(\n0.5\nU2-k\n)\n"
                              "(\nN3\nU2-out\nU3-in\n)\n";

const std::string countText = R"(%%Output
double out ()
%%OutputEquation
out = n
%%StateVar
int n
%%Init
n = 1;
%%StateEquations
n++;
%%Termination
%%
)";

const std::string gainText = R"(%%Input
double in
double k
%%Output
double out (in, k)
%%OutputEquation
out = k * in
%%Init
%%StateEquations
%%Termination
%%
)";

const std::string printText = R"(%%Input
double in
%%SignalSink
%%Init
%%StateEquations
printf("%g\n", in);
%%Termination
puts("done");
%%
)";

} // namespace

Edit put(const std::string& file, const std::string& contents) {
    return [=] { writeFile(file, contents); };
}

Edit append(const std::string& file, const std::string& text) {
    return [=] { writeFile(file, readFile(file) + text); };
}

Edit erase(const std::string& file) {
    return [=] { fs::remove(file); };
}

Edit directoryAt(const std::string& file) {
    return [=] {
        fs::remove(file);
        fs::create_directories(file);
    };
}

Edit change(const std::string& file, const std::string& from, const std::string& to) {
    return [=] {
        std::string text = readFile(file);
        const auto place = text.find(from);
        if (place == std::string::npos)
            throw std::logic_error(file + " does not hold " + from);
        writeFile(file, text.replace(place, from.size(), to));
    };
}

Edit useTango() {
    return [] {
        append(config, "Netlist tango\n")();
        writeFile(netlist, tangoText);
    };
}

Project::Project(const std::vector<Edit>& edits) {
    writeFile(config, "DFPATH lib\n");
    writeFile(netlist, wirelistText);
    writeFile(countBlock, countText);
    writeFile(gainBlock, gainText);
    writeFile(printBlock, printText);
    for (const Edit& edit : edits)
        edit();
}

Outcome Project::translate(const std::string& arguments) const {
    return shell(shellWord(TESS_PROGRAM) + ' ' + arguments);
}

void expectAccepted(const std::vector<Accepted>& cases) {
    for (const Accepted& row : cases) {
        SCOPED_TRACE(row.name);
        const Outcome outcome = Project(row.edits).translate(row.arguments);
        EXPECT_EQ(outcome.status, 0);
        EXPECT_EQ(outcome.err, row.messages);
        EXPECT_THAT(outcome.out, row.source);
    }
}

void expectRefused(const std::vector<Refused>& cases) {
    for (const Refused& row : cases) {
        SCOPED_TRACE(row.name);
        const Outcome outcome = Project(row.edits).translate(row.arguments);
        EXPECT_EQ(outcome.status, 1);
        EXPECT_EQ(outcome.err, row.messages + "press any key..\n");
    }
}

testing::Matcher<std::string> unchangedSource() {
    static const std::string source = Project().translate().out;
    return testing::AllOf(testing::Eq(source), testing::HasSubstr("void main("));
}

std::string repeated(const std::string& text, int count) {
    std::string result;
    while (count-- > 0)
        result += text;
    return result;
}

} // namespace test
