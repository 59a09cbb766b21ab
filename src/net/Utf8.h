#pragma once
#include <string>
#include <string_view>

// Text bytes that go on the wire or come off it are UTF-8; a malformed
// sequence becomes U+FFFD so that nothing downstream meets broken text.
namespace Utf8 {
std::string sanitize(std::string_view bytes);
}
