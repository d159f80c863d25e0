#pragma once

#include <QString>

#include <string>

namespace tessw {

/// Decodes UTF-8. Any other byte becomes a lone surrogate, so that no file name is altered on its
/// way through a control.
QString toQt(const std::string& bytes);

/// The inverse of toQt.
std::string fromQt(const QString& text);

} // namespace tessw
