#pragma once

#include <functional>

namespace tessw {

using Handler = std::function<void()>;

/// The handler with the standard exception display around it: a std::exception that escapes is
/// shown in a box and the program goes on. No exception may pass through Qt's event loop.
Handler withExceptionDisplay(Handler handler);

} // namespace tessw
