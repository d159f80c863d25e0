#include "widgets/qt_text.h"

#include <algorithm>
#include <bit>

namespace tessw {
namespace {

constexpr char16_t RAW_BYTES = 0xDC00;

} // namespace

QString toQt(const std::string& bytes) {
    QString text;
    for (std::size_t i = 0; i < bytes.size();) {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const std::string sequence = bytes.substr(i, std::max(1, std::countl_one(first)));
        const QString character = QString::fromStdString(sequence);
        const bool valid = character.toStdString() == sequence;
        text += valid ? character : QChar(RAW_BYTES + first);
        i += valid ? sequence.size() : 1;
    }
    return text;
}

std::string fromQt(const QString& text) {
    std::string bytes;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length = text[i].isHighSurrogate() ? 2 : 1;
        if (text[i].isLowSurrogate())
            bytes += static_cast<char>(text[i].unicode() - RAW_BYTES);
        else
            bytes += text.mid(i, length).toStdString();
        i += length;
    }
    return bytes;
}

} // namespace tessw
