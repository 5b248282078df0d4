// Design texts (UTF-8, design/forms.h) as Qt strings.
#pragma once

#include <QString>
#include <string_view>

namespace qt_window {

// A Qt string of a design text.
inline QString Text(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace qt_window
