#pragma once

#include "ContentPack.h"

#include <string_view>
#include <variant>

namespace zeltir {

// The content of the running program's own file; a file that cannot be read counts as Missing.
// Reads only the content, not the code before it.
std::variant<ContestContent, ContentFault> readOwnContent();

// The running program's content, read by readOwnContent() at the first call and kept until the
// program ends: the one place the windows take their pictures from. The program checks it at
// start-up, before any window; a test program with the build's content attached needs nothing
// more.
const std::variant<ContestContent, ContentFault>& ownContent();

// Starts ownContent()'s read on a thread of its own, at the caller's priority, so that its few
// milliseconds of reading and digesting pass while the toolkit starts; ownContent() waits for
// that read.
void readOwnContentAhead();

// The file bytes of the picture the window table names ("title.jpg") in the running program's
// content; empty when the content is unusable or carries no picture by that name.
std::string_view ownPicture(std::string_view name);

} // namespace zeltir
