#include "support/keywait.h"

#include <cerrno>
#include <termios.h>
#include <unistd.h>

namespace tess {

void waitForKey() {
    termios saved{};
    if (tcgetattr(STDIN_FILENO, &saved) != 0 || tcgetpgrp(STDIN_FILENO) != getpgrp())
        return;

    // Without ISIG, Ctrl-C is a key like any other and cannot leave the terminal without echo.
    termios singleKey = saved;
    singleKey.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ISIG);
    singleKey.c_cc[VMIN] = 1;
    singleKey.c_cc[VTIME] = 0;
    if (tcsetattr(STDIN_FILENO, TCSANOW, &singleKey) != 0)
        return;

    char key = 0;
    while (read(STDIN_FILENO, &key, 1) < 0 && errno == EINTR) {
    }

    // An arrow or function key sends several bytes: flushing keeps the rest from the shell.
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
}

} // namespace tess
