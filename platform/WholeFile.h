#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <system_error>

namespace zeltir {

// Writes a new file of what `write` puts out, replacing any there. When it cannot, it removes
// what it began to write and returns the system's reason, which is no error at all when the
// system gave none; nothing when the file is written whole.
std::optional<std::error_code> writeWholeFile(const std::filesystem::path& path,
                                              const std::function<void(std::ostream&)>& write);

} // namespace zeltir
