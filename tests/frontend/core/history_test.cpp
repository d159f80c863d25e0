#include "frontend/core/fixture.h"

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

namespace test {
namespace {

class History : public WorkbayFixture {
protected:
    /// The netlists run together, the most recent first.
    std::string netlists() const {
        std::string names;
        for (const tessw::HistoryEntry& entry : history.entries)
            names += entry.histNetlist;
        return names;
    }

    tessw::History& history = workbay.history;
};

TEST_F(History, KeepsTheLastEightNetlistsOnceEach) {
    for (const char name : std::string("abcdefghi"))
        EXPECT_TRUE(history.addToHistory({{name}, "old.h", "old"}));
    EXPECT_EQ(netlists(), "ihgfedcb");

    EXPECT_FALSE(history.addToHistory({"F", "new.h", "new"}));
    EXPECT_FALSE(history.addToHistory({"", "none.h", "none"}));
    EXPECT_EQ(netlists(), "Fihgedcb");
    EXPECT_THAT(history.entries.front(), testing::FieldsAre("F", "new.h", "new"));
}

TEST_F(History, LongFileIsReadWholeAndCutByTheNextAddition) {
    std::string text;
    for (const char name : std::string("abcdefghijkl"))
        text += name + std::string("\nh\nw\n");
    writeFile("tessw.hst", text);
    workbay.readHistoryFile();
    EXPECT_EQ(netlists(), "abcdefghijkl");
    history.addToHistory({"k", "h", "w"});
    EXPECT_EQ(netlists(), "kabcdefg");
}

TEST_F(History, FileContents) {
    const std::string longPath(300, 'p');
    const Texts corrupted = {"warning: read corrupted history list."};
    const struct {
        std::string read, written;
        Texts messages;
    } cases[] = {
        {"", "", {}},
        {"a\r\n\r\n w \r\nb\nh\nw", "a\n\n w \nb\nh\nw\n", {}},
        {longPath + "\nh\nw\n", longPath + "\nh\nw\n", {}},
        {"a\nh\nw\nb\nh\nw\nc\n", "a\nh\nw\nb\nh\nw\n", corrupted},
        {"a\nh\n", "", corrupted},
    };
    for (const auto& row : cases) {
        messages.clear();
        writeFile("tessw.hst", row.read);
        EXPECT_TRUE(workbay.readHistoryFile());
        EXPECT_TRUE(workbay.writeHistoryFile());
        EXPECT_EQ(readFile("tessw.hst"), row.written);
        EXPECT_EQ(messages, row.messages) << row.read;
    }
}

TEST_F(History, FileStaysInTheStartDirectory) {
    fs::create_directory("work");
    fs::current_path("work");
    history.addToHistory({"n", "h", "w"});
    workbay.writeHistoryFile();
    EXPECT_EQ(readFile(start + "tessw.hst"), "n\nh\nw\n");
    EXPECT_EQ(fs::current_path(), scratch.path());
    EXPECT_THAT(messages, IsEmpty());
}

TEST_F(History, UnusableFileIsReported) {
    fs::create_directory("tessw.hst");
    EXPECT_FALSE(workbay.readHistoryFile());
    EXPECT_FALSE(workbay.writeHistoryFile());
    EXPECT_THAT(messages, ElementsAre("Message: tessw.exe unable to load history.",
                                      "Error: unable to save history."));
}

} // namespace
} // namespace test
