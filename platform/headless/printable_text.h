#pragma once
// Text from outside (a file name, a line of a script) made safe to show on a terminal.
#include <string>
#include <string_view>

namespace sirvel {

// `bytes` with every byte that is not part of a printable UTF-8 character written as \xNN:
// control bytes (C0, DEL and the C1 controls, which a terminal would act on) and bytes that are
// not valid UTF-8. A backslash is written as \\, so that the result reads back one way.
std::string PrintableText(std::string_view bytes);

}  // namespace sirvel
