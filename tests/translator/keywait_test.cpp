#include "translator/project.h"

#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

using namespace test;

namespace {

/// A shell script on a terminal of its own. Whatever waits for ever ends by the test's time limit.
class Terminal {
public:
    explicit Terminal(const std::string& script)
        : shell(forkpty(&master, nullptr, nullptr, nullptr)) {
        if (shell == 0) {
            execl("/bin/sh", "sh", "-c", script.c_str(), nullptr);
            _exit(127);
        }
    }

    ~Terminal() {
        close(master);
        waitpid(shell, nullptr, 0);
    }

    /// What appears from now up to the text, or up to the end of the script.
    std::string readUntil(const std::string& text) const {
        std::string screen;
        for (char c = 0; !screen.ends_with(text) && read(master, &c, 1) == 1;)
            screen += c;
        return screen;
    }

    bool echoes() const {
        termios modes{};
        return tcgetattr(master, &modes) == 0 && (modes.c_lflag & ECHO) != 0;
    }

    void type(char key) const { ASSERT_EQ(write(master, &key, 1), 1); }

private:
    int master = -1;
    pid_t shell;
};

const std::string failingRun = shellWord(TESS_PROGRAM) + " missing.net";
const std::string showStatusAndStay = "; echo status $?; read line";

TEST(KeyWait, TakesOneKeyWithoutEchoAndRestoresTheTerminal) {
    const Project project;
    for (const char key : {'k', '\x03'}) {
        const Terminal terminal(failingRun + showStatusAndStay);
        terminal.readUntil("press any key..\r\n");
        while (terminal.echoes())
            std::this_thread::yield();
        terminal.type(key);
        EXPECT_EQ(terminal.readUntil("\r\n"), "status 1\r\n");
        EXPECT_TRUE(terminal.echoes());
    }
}

TEST(KeyWait, IsSkippedInTheBackground) {
    const Project project;
    const Terminal terminal("set -m; " + failingRun + " & wait $!" + showStatusAndStay);
    terminal.readUntil("status ");
    EXPECT_EQ(terminal.readUntil("\r\n"), "1\r\n");
}

} // namespace
