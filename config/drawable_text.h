#pragma once
// Texts read from SIRVEL.CFG made safe to draw. The graphics text routine stops a program on a
// control byte (and on 80h, FEh, FFh), the text screen moves its cursor on a line feed, and a
// broken double-byte character draws as garbage; only a damaged file holds such bytes, and it
// must not stop a program or scramble its screen, so each is shown as a blank. Every byte
// keeps its place: the text is as wide as before, and a good text comes out unchanged.
#include "platform/text/sjis.h"

namespace sirvel::config {

Text DrawableText(const Text& text);

}  // namespace sirvel::config
