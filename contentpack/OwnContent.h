#pragma once

#include "ContentPack.h"

#include <string_view>
#include <variant>

namespace zeltir {

// The running program's content, read from its own file at the first call and kept, with the
// file mapped, until the program ends: the one place the windows take their pictures from, read
// in place. A thread that calls during that read waits for it, so the Qt program has its title
// picture's decoder read it while Qt starts. Only the content is read, not the code before it;
// a file that cannot be read counts as Missing. The program checks it at start-up, before any
// window; a test program with the build's content attached needs nothing more.
const std::variant<ContentView, ContentFault>& ownContent();

// The file bytes of the picture the window table names ("title.jpg") in the running program's
// content; empty when the content is unusable or carries no picture by that name.
std::string_view ownPicture(std::string_view name);

} // namespace zeltir
