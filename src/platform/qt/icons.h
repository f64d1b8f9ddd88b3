#pragma once

#include <QIcon>
#include <functional>
#include <string_view>

namespace quillet::platform::qt {

// Where the program's icons come from: the encoded image (ICO, PNG or BMP) of an icon resource
// number, or nothing when there is no such icon.
using IconSource = std::function<std::string_view(int icon)>;

// Every picture the encoded image holds (an ICO holds several sizes), as one icon; a null icon
// when the source has nothing for the number or the bytes are no image.
QIcon LoadIcon(const IconSource& source, int icon);

}  // namespace quillet::platform::qt
