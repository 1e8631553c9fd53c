#pragma once

#include <string>

namespace frontend {

// The DejaVu font the texts are drawn with (fonts-dejavu-core): the first of the usual
// places that exists, or empty.
std::string findFontFile();

// Why no text could be drawn: no font file in any of its places, or the one found does
// not open as a font (the message names it); empty when it opens.
std::string fontProblem();

}  // namespace frontend
