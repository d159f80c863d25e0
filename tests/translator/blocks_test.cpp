// Block definition files, and the text that each instance makes of them.

#include "translator/project.h"

using namespace test;
using namespace testing;

namespace {

TEST(BlockDefinition, Sections) {
    const std::string output = "%%Output\ndouble out (in, k)\n";
    expectAccepted({
        {"equations ahead of the outputs",
         {change(gainBlock, output, ""), change(gainBlock, "%%Init", output + "%%Init")},
         unchangedSource()},
        {"titles match by prefix, in the first column, once",
         {change(countBlock, "%%Init\n", " %%Termination\n%%Initialise this\n"),
          change(countBlock, "%%StateVar\nint n\n", ""),
          append(countBlock, "stray text\n%%Init\nsecond;\n%%StateVar\nint n\n")},
         unchangedSource()},
        {"short pin lines are skipped, a repeated pin is replaced",
         {change(gainBlock, "%%Output\n", "lone\n\n%%Output\nint out ()\n")},
         unchangedSource()},
        {"a last line without its end counts",
         {change(countBlock, "%%StateVar\nint n\n", ""), append(countBlock, "%%StateVar\nint n")},
         unchangedSource()},
        {"a title that ends the file is an empty section",
         {change(gainBlock, "%%Termination\n%%\n", "%%Termination")},
         unchangedSource()},
        {"absent title",
         {change(gainBlock, "%%Init\n", "")},
         unchangedSource(),
         "error: read section body, title \"%%Init\" not found.\n"},
        {"section not closed",
         {change(printBlock, "%%\n", "")},
         Not(HasSubstr("done")),
         "warning: section \"%%Termination\" in \"lib/PRINT.df\" has no closing \"%%\" line and is "
         "not written.\n"},
        {"empty section not closed", {change(gainBlock, "%%\n", "\n\n")}, unchangedSource()},
        {"code loses comments and blank lines",
         {change(countBlock, "n = 1;\n", "  n = 1; // one\n \t\n/* a\nb */\n %%\n")},
         HasSubstr("(argc,argv);\n  U1_n = 1;\n\n %%\nwhile")},
    });
}

TEST(BlockDefinition, Equations) {
    const std::string mismatch = "\n       dependecy list does not match output equation.\n";
    expectAccepted({
        {"continued",
         {change(gainBlock, "k * in", "k * \\ // gain\n  in")},
         HasSubstr("\nU2_out =  (0.5) * \n  U1_out ;\n")},
        {"missing",
         {change(gainBlock, "out = k", "output = k")},
         HasSubstr("\nU2_out = error: rvalue not found! ;\n")},
        {"only the first line of an output counts",
         {change(gainBlock, "out = k", "out\nout = k")},
         HasSubstr("rvalue not found")},
        {"order and repeats do not count",
         {change(gainBlock, "(in, k)", "(k, k) in")},
         unchangedSource()},
        {"list too short",
         {change(gainBlock, "(in, k)", "(k, k)")},
         unchangedSource(),
         "error: lib/GAIN.df output out\n       [ k , k ]  !=  [ in , k ]" + mismatch},
        {"list too long",
         {change(gainBlock, "k * in", "1"), change(gainBlock, "in, k", "k, in")},
         HasSubstr("U2_out =  1 ;"),
         "error: lib/GAIN.df output out\n       [ in , k ]  !=  [  ]" + mismatch},
        {"no list",
         {change(countBlock, "out ()", "out")},
         unchangedSource(),
         "warning: output pin 'double out' has no dependency list defined, () assumed\n"},
    });
    expectRefused({
        {"list names no input",
         {change(countBlock, "out ()", "out (n)")},
         "error: lib/COUNT.df output out\n       [ n ]  !=  [  ]" + mismatch +
             "error: bad dependency list U1 out : [ n ]\n"},
    });
}

TEST(BlockDefinition, ACommentThatStaysOpenIsReported) {
    const std::string loss = " ends inside a comment, the text after its \"/*\" is not written.\n";
    expectAccepted({
        {"in a section",
         {change(countBlock, "n = 1;", "/* http://a.b */\nn = 1;")},
         HasSubstr("(argc,argv);\nwhile"),
         "warning: section \"%%Init\" in \"COUNT.df\"" + loss},
        {"in an equation",
         {change(countBlock, "= n", "= n /* a/*.sig */ + 1")},
         HasSubstr("U1_out =  U1_n  ;\n"),
         "warning: output 'out' in \"COUNT.df\"" + loss},
    });
}

TEST(BlockDefinition, StateVariables) {
    expectAccepted({
        {"a repeated name is replaced",
         {change(countBlock, "int n", "long n\nint n")},
         unchangedSource()},
        {"declared in name order after the outputs",
         {change(countBlock, "int n\n", "int n\n\nFILE* f[]\ndouble Z[2*N];\n")},
         HasSubstr("  double U1_out;\n  double U1_Z[2*N];\n  FILE* U1_f;\n  int U1_n;\n")},
        {"stray characters",
         {change(countBlock, "int n", "int n = 0")},
         unchangedSource(),
         "warning: stray characters after a state variable in \"lib/COUNT.df\" are ignored.\n"
         "       int n = 0\n"},
    });
    expectRefused({
        {"bad syntax",
         {change(countBlock, "int n", "int n[4;")},
         "error: bad state variable syntax \n       int n[4;;\n"},
    });
}

TEST(BlockDefinition, SizeLimits) {
    const auto section = [](int lastLine) {
        return repeated(repeated("x", 199) + "\n", 20) + repeated("y", lastLine) + "\n";
    };
    const auto equation = [](int lastLine) {
        return repeated(repeated("x", 199) + "\\\n", 20) + repeated("y", lastLine);
    };
    const std::string longName = repeated("v", 200);
    expectAccepted({
        {"section of 4095", {change(countBlock, "n = 1;\n", section(94))}, HasSubstr(section(94))},
        {"equation of 4095",
         {change(countBlock, "= n", "=" + equation(95))},
         HasSubstr("\n" + repeated("y", 95) + " ;\n")},
        {"renamed text and names have no limit",
         {change(netlist, "0.5", longName),
          change(gainBlock, "%%Init\n", "%%Init\n" + repeated("k\n", 100))},
         HasSubstr(repeated("(" + longName + ")\n", 100))},
    });
    expectRefused({
        {"section of 4096",
         {change(countBlock, "n = 1;\n", section(95))},
         "error: block section size overflow.\n"},
        {"equation of 4096",
         {change(countBlock, "= n", "=" + equation(96))},
         "error: equation of output 'out' in \"lib/COUNT.df\" is longer than 4095 characters.\n"},
    });
}

TEST(BlockDefinition, TheLineLimitCutsNoEquation) {
    // The gain's equation, with blanks between its two pieces so that the second ends in a column.
    const auto equation = [](const std::string& start, const std::string& end, int column,
                             const std::string& rest) {
        const int blanks = column - static_cast<int>(start.size() + end.size());
        return change(gainBlock, "out = k * in", start + repeated(" ", blanks) + end + rest);
    };
    expectAccepted({
        {"255 characters", {equation("out = k *", "in", 255, "")}, HasSubstr(" U1_out ;\n")},
        {"254 and a continuation",
         {equation("out = k *", "\\", 254, "\nin")},
         HasSubstr(" \nU1_out ;\n")},
        {"blanks beyond", {equation("out = k * in", "", 300, "\t")}, unchangedSource()},
        {"comment beyond", {equation("out = k * in", "// a", 255, " + 7")}, unchangedSource()},
        {"comment mark astride", {equation("out = k * in", "/", 255, "/ a")}, unchangedSource()},
        {"block comment beyond", {equation("out = k * in/*", "", 255, "a */")}, unchangedSource()},
    });
    const std::string cut = "error: equation of output 'out' in \"lib/GAIN.df\" is cut by the line "
                            "limit of 255 characters.\n";
    expectRefused({
        {"256 characters", {equation("out = k * in", "+ 10", 255, "0")}, cut},
        {"in a continuation line", {equation("out = k \\\n* in", "", 300, "+ 7")}, cut},
        {"255 and a continuation", {equation("out = k * in", "\\", 255, "\n+ 7")}, cut},
        {"comment in place of the continuation",
         {equation("out = k * in \\ //", "", 255, "+ 1\n+ 7")},
         cut},
        {"text after a block comment", {equation("out = k * in /*", "", 255, "*/ + 7")}, cut},
        {"all of it beyond", {equation("out", "", 255, "= k * in")}, cut},
    });
}

TEST(Binding, OpenPinsAndNameClashes) {
    const Edit openInput = change(netlist, "U3 1 in\n", "");
    const Edit stateNamedIn = append(printBlock, "%%StateVar\nint in\n");
    expectAccepted({
        {"a default orders like a constant",
         {append(config, "Default double 7\n"), change(netlist, "U2 1 in\n", "")},
         HasSubstr("U1_out =  U1_n ;\nU2_out =  (0.5) * 7 ;\n")},
        {"two defaults, and two outputs with an equation and a level each",
         {append(config, "Default double 7\n"),
          change(gainBlock, "%%Output\n", "double p\ndouble q\n%%Output\ndouble sum (p, q)\n"),
          change(gainBlock, "%%Init", "sum = p + q\n%%Init"),
          append(netlist, "\n[4] N4\nU2 4 sum\n")},
         HasSubstr("U1_out =  U1_n ;\nU2_sum =  7 + 7 ;\nU2_out =  (0.5) * U1_out ;\n")},
        {"the last declaration of an input gives its type",
         {append(config, "Default int 7\n"), openInput,
          change(printBlock, "double in", "double in\nint in")},
         HasSubstr("\", 7);")},
        {"a default replaces a state variable",
         {append(config, "Default double 7\n"), openInput, stateNamedIn},
         HasSubstr("\", 7);")},
        {"an open output is declared and renamed but not computed",
         {change(countBlock, "%%OutputEquation\n", "int spare ()\n%%OutputEquation\nspare = 1\n"),
          change(countBlock, "n++", "spare++")},
         AllOf(HasSubstr("  int U1_spare;\n"), HasSubstr("U1_spare++"),
               Not(HasSubstr("U1_spare =")))},
    });
    expectRefused({
        {"no default for the type",
         {append(config, "Default Double 0\n"), openInput},
         "error: no default value defined for 'double' inputs.\n"},
        {"input on two nets", {append(netlist, "U2 2 k\n")}, "error: 'k' duplicate in U2 GAIN\n"},
        {"output on two nets",
         {append(netlist, "\n[4] N4\nU1 1 out\n")},
         "error: 'out' duplicate in U1 COUNT\n"},
        {"input named like a state variable",
         {stateNamedIn},
         "error: 'in' duplicate in U3 PRINT\n"},
    });
}

} // namespace
