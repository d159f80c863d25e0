#include "scanners/findep.h"
#include "scanners/idtok.h"
#include "scanners/rename.h"
#include "scanners/statevar.h"
#include "support/diagnostics.h"

#include <gtest/gtest.h>

using namespace tess;
using namespace std::string_literals;
using Names = std::set<std::string>;

namespace {

// In the tables below, a row that ends inside a comment, string or bracket stands ahead of one that
// would fail if that state lived on.

TEST(DependencyScanner, FindsTheInputsThatAnExpressionReads) {
    const Names inputs = {"a", "b", "f", "n", "e5", "x1f", "L"};
    const std::pair<std::string, Names> cases[] = {
        {"a + ab + state * a", {"a"}},
        {"a.b + p->f + q-> n", {"a", "n"}},
        {"/* a /* b */ f */ n // a\n b", {"b", "n"}},
        {"a /* b", {"a"}},
        {"a \"b", {"a"}},
        {R"(g("a\"b", "\\", f))", {"f"}},
        {"\"a\nb\" n", {"n"}},
        {R"('"' + a + '\n' + '\'' + b + L'f' + L"f")", {"a", "b"}},
        {"2e5 + 0x1f + 1.5f + 1.f + .5e-3f + 1'000'000L", {}},
        {"0x1e+a - 1e-b", {"a", "b"}},
        {"a\0\xff b"s, {"a", "b"}},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(findDependencies(inputs, text), expected) << text;
}

TEST(Renamer, ReplacesWholeIdentifiersOutsideLiterals) {
    const std::map<std::string, std::string> renaming = {
        {"a", "U1_a"}, {"f", "(0.5)"}, {"n", "a"}, {"e5", "?"}, {"L", "?"}};
    const std::pair<std::string, std::string> cases[] = {
        {"a + ab + _a + n;\n", "U1_a + ab + _a + a;\n"},
        {"a.f + p->a", "U1_a.(0.5) + p->U1_a"},
        {"a/* x\n/* y */ z */\nf // a\nn", "U1_a\n(0.5) a"},
        {"a /* f", "U1_a "},
        {"a \"f", "U1_a \"f"},
        {R"(g("a\"f", "\\", a))", R"(g("a\"f", "\\", U1_a))"},
        {"\"a\nf\" a", "\"a\nf\" U1_a"},
        {R"('\n', '"', '\'', L'a', L"a", a)", R"('\n', '"', '\'', L'a', L"a", U1_a)"},
        {"1.5f * 2e5 * 1.f * 0x1.8p-1f * f", "1.5f * 2e5 * 1.f * 0x1.8p-1f * (0.5)"},
        {"a\0\xff a"s, "U1_a\0\xff U1_a"s},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(renameIdentifiers(text, renaming).text, expected);
}

std::string outcomeOf(const std::string& line) {
    try {
        const auto found = parseStateVarLine(line + ';');
        if (!found)
            return "nothing";
        return found->type + '|' + found->name + '|' + found->dimension +
               (found->hasStrayCharacters ? "|stray" : "");
    } catch (const FatalError&) {
        return "fatal";
    }
}

TEST(StateVariableScanner, SplitsDeclarations) {
    const std::pair<std::string, std::string> cases[] = {
        {"double x[4", "fatal"},
        {"double x", "double|x|"},
        {" \tFILE*  _f1;", "FILE*|_f1|"},
        {"double x [ N*2 ];", "double|x| N*2 "},
        {"double x[]", "double|x|"},
        {"double x; int y", "int|y|"},
        {"double x[4] int y", "int|y|4"},
        {"double x = 0", "double|x||stray"},
        {"unsigned int x", "unsigned|int||stray"},
        {"", "nothing"},
        {";", "nothing"},
        {"double *p", "fatal"},
        {"double", "fatal"},
        {"2x y", "fatal"},
        {"double x[", "fatal"},
        {"double x[4] ;", "fatal"},
        {"double x[4][5]", "fatal"},
    };
    for (const auto& [line, expected] : cases)
        EXPECT_EQ(outcomeOf(line), expected) << line;
}

TEST(IdentifierTokenizer, ListsTheNamesInAConstant) {
    const std::pair<std::string, Names> cases[] = {
        {"(2*PI/n_1*PI)", {"PI", "n_1"}},
        {"(1.0e-3)", {}},
        {"(1+abc)", {}},
        {"(1+gain)", {"ain"}},
        {R"(("a\"b'",'\'',c))", {"c"}},
        {"a\"b", {"a", "b"}},
    };
    for (const auto& [text, expected] : cases) {
        Names found;
        tokenizeIdentifiers(text, found);
        EXPECT_EQ(found, expected) << text;
    }
}

} // namespace
