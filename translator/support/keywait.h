#pragma once

namespace tess {

/// Reads one key without echo. Returns at once unless standard input is a terminal and this
/// process is in its foreground, so that scripts and background jobs never hang.
void waitForKey();

} // namespace tess
