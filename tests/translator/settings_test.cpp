// The configuration file, the command line and the label file.

#include "translator/project.h"

using namespace test;
using namespace testing;

namespace {

Edit configure(const std::string& lines) {
    return append(config, lines);
}

Edit moveFile(const std::string& from, const std::string& to) {
    return [=] {
        writeFile(to, readFile(from));
        erase(from)();
    };
}

Matcher<std::string> runs(const std::string& count) {
    return HasSubstr("long _simLength=" + count + ";");
}

Matcher<std::string> seeds(const std::string& seed) {
    return HasSubstr("{\nsrand(" + seed + ");\n__translator_parse_args(argc,argv);\n");
}

/// The verbatim text follows the header's empty line, and three empty lines follow it here.
Matcher<std::string> copies(const std::string& text) {
    return HasSubstr("    \n\n" + text + "\n\n\nvoid __translator_stop_simulation();");
}

TEST(Configuration, Commands) {
    expectAccepted({
        {"default count", {}, runs("2000")},
        {"hexadecimal", {configure("Samples 5\n\tSamples\t0x100 // last\n")}, runs("256")},
        {"octal, on a last line without its end", {configure("Samples 010")}, runs("8")},
        {"negative", {configure("Samples -2147483648\n")}, runs("-2147483648")},
        {"no number",
         {configure("Samples many\nSamples\nSeed x\nCodeOutput\n")},
         unchangedSource()},
        {"too many samples",
         {configure("Samples 4294967298\n")},
         unchangedSource(),
         "warning: sample count \"4294967298\" is out of range and is ignored.\n"},
        {"seed 0", {configure("Seed 0\n")}, seeds("0")},
        {"decimal seed", {configure("Seed 010\n")}, seeds("10")},
        {"negative seed", {configure("Seed -1\n")}, seeds("4294967295")},
        {"negative seed beyond 64 bits",
         {configure("Seed -18446744073709551618\n")},
         seeds("4294967294")},
        {"seed too large",
         {configure("Seed 4294967296\n")},
         unchangedSource(),
         "warning: seed \"4294967296\" is out of range and is ignored.\n"},
        {"last format wins", {configure("Netlist tango\nNetlist wirelist\n")}, unchangedSource()},
        {"unknown commands",
         {configure("samples 5\n%}\n")},
         unchangedSource(),
         "warning: unknown configuration file command : \"samples\" .\n"
         "warning: unknown configuration file command : \"%}\" .\n"},
        {"repeated default",
         {configure("Default double 1\nDefault double 2 + 3\n"), change(netlist, "U3 1 in\n", "")},
         HasSubstr(R"(printf("%g\n", 2);)"),
         "warning: duplicate default input value for type 'double' , please check your "
         "configuration file.\n"},
    });

    const std::string badNetlist = "error: config file format error , bad \"Netlist\" line.\n";
    const std::string badPath = "error: cannot parse \"DFPATH\" while reading config file.\n";
    expectRefused({
        {"empty path", {configure("DFPATH  // none\n")}, badPath},
        {"path after a tab", {configure("DFPATH\tlib\n")}, badPath},
        {"short default",
         {configure("Default double\n")},
         "error: config file format error , bad \"Default\" line.\n"},
        {"unknown format", {configure("Netlist Tango\n")}, badNetlist},
        {"fatal even without a netlist name", {configure("Netlist\n")}, badNetlist, ""},
    });
}

TEST(Configuration, VerbatimText) {
    expectAccepted({
        {"copied as stored",
         {configure("%{\n a // b  \n\n%{\n%}x\n %} end\n%{ more\nc\n%}")},
         copies(" a // b  \n\n%{\n%}x\nc\n")},
        {"holds no commands", {configure("%{\nSamples 5\n%}\n")}, runs("2000")},
        {"comment right after a marker",
         {configure("%{// open\na\n%}// close\nSamples 5\n")},
         AllOf(copies("a\n"), runs("5"))},
        {"not closed",
         {configure("%{\na\nb")},
         copies("a\nb"),
         "warning: verbatim section not closed in configuration file.\n"},
    });
}

TEST(Configuration, IsLookedForUnderThreeNames) {
    const Project project({put("other.cfg", "DFPATH lib\nSamples 3\n%{\nthird\n%}\n"),
                           put("tess.cfg", "DFPATH lib\nSamples 2\n")});
    const ScopedVariable variable("TESSCFG", "other.cfg");
    EXPECT_THAT(project.translate().out, runs("2000"));
    directoryAt(config)();
    EXPECT_THAT(project.translate().out, runs("2"));
    erase("tess.cfg")();
    EXPECT_THAT(project.translate().out, AllOf(runs("3"), copies("third\n")));
}

TEST(Configuration, SearchPath) {
    expectAccepted({
        {"first hit wins",
         {put("late/GAIN.df", ""), configure("DFPATH   none;; lib/;late // x\n")},
         unchangedSource()},
        {"a directory is no hit",
         {directoryAt("early/GAIN.df"), configure("DFPATH early;lib\n")},
         unchangedSource()},
    });
    const std::string notFound = "error: block definition file \"COUNT.df\" not found.\n";
    expectRefused({
        {"no configuration", {erase(config), moveFile(countBlock, "COUNT.df")}, notFound},
        {"an empty entry is not the working directory",
         {configure("DFPATH ;lib\n"), moveFile(countBlock, "COUNT.df")},
         notFound},
    });
}

TEST(CommandLine, Arguments) {
    expectAccepted({
        {"no netlist", {}, IsEmpty(), "", "-seed7"},
        {"overrides the configuration",
         {configure("Samples 5\nSeed 6\n")},
         AllOf(runs("256"), seeds("4294967294")),
         "",
         "-seed1 demo.net 7 0x100 -seed-2"},
        {"a seed of its own", {}, seeds("5"), "", "demo.net -seed5"},
        {"negative count first", {}, runs("-100"), "", "-100 demo.net"},
        {"digits before letters", {}, runs("2"), "", "demo.net other.net 2nd.net"},
        {"seed apart", {}, AllOf(runs("42"), Not(HasSubstr("srand(42"))), "", "demo.net -seed 42"},
        {"count too large",
         {},
         runs("9"),
         "warning: sample count \"2147483648\" is out of range and is ignored.\n",
         "demo.net 9 2147483648"},
    });
    expectRefused({
        {"a count first is the netlist",
         {},
         "error: cannot open netlist file \"5000\".\nerror(s) occured, aborting program.\n",
         "5000 demo.net"},
    });
}

TEST(Labels, GlobalsBecomeDefines) {
    const Edit label = put("demo.lab", " @GLOBAL K 2\n");
    const auto defined = HasSubstr("\n#define  K 2\n");
    const std::string longest = repeated("./", 121) + "/demo.net";
    expectAccepted({
        {"directives",
         {put("demo.lab", " @GLOBAL PI 3.14 // kept \n@GLOBAL A 1\nx@GLOBAL B 1\n @OTHER C 1\n\n"
                          " @GLOBAL\n @GLOBAL\tlost 7\n\t@GLOBAL PI 3")},
         HasSubstr("\n\n#define  PI 3.14 // kept \n#define \n#define  7\n#define  PI 3\n\n")},
        {"first .net of the name",
         {label, moveFile(netlist, "demo.network.net")},
         defined,
         "",
         "demo.network.net"},
        {".net in a directory",
         {label, moveFile(netlist, "a.net/demo.net"), moveFile("demo.lab", "a.net/demo.lab")},
         defined,
         "",
         "a.net/demo.net"},
        {"letter case counts",
         {label, moveFile(netlist, "demo.NET")},
         unchangedSource(),
         "",
         "demo.NET"},
        {"a path of 251 characters", {label}, defined, "", longest},
        {"a path of 252 has none", {label}, unchangedSource(), "", "./" + longest.substr(1)},
    });
}

TEST(Labels, TheLineLimitCutsNoLabel) {
    const std::string text = " K " + repeated("1", 244);
    const auto labels = [&](const std::string& rest) {
        return put("demo.lab", " @GLOBAL" + text + rest + '\n');
    };
    expectAccepted({
        {"blanks beyond", {labels(" \t")}, HasSubstr("#define " + text + '\n')},
        {"other long lines", {put("demo.lab", " @OTHER" + text + text)}, unchangedSource()},
    });
    const std::string cut =
        "error: label \"K\" in \"demo.lab\" is cut by the line limit of 255 characters.\n";
    expectRefused({{"256 characters", {labels("1")}, cut}, {"comment", {labels(" // a")}, cut}});
}

} // namespace
